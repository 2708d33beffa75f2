// The HUD over an own player, with stand-ins for the simulation, the scene builder and the screens.
#pragma once

#include <gmock/gmock.h>

#include "core/CommonDefine.h"
#include "engine/widgets/Image.h"
#include "net/account/GameChar.h"
#include "presentation/BattleData.h"
#include "presentation/SceneBuilder.h"
#include "presentation/objects/player/Player.h"
#include "protocol/scene/SceneMessages.h"
#include "support/NetFixture.h"
#include "support/UiFixture.h"

namespace lodestep {

using Lines = std::vector<std::string>;

class HudFixture : public UiFixture {
protected:
    static constexpr int kPotion = 101;
    static constexpr int kRelic = 201;
    static constexpr int kPlainRelic = 202;  // without a buff row
    static constexpr int kCurse = 301;
    static constexpr int kBuff = 7;

    HudFixture();
    ~HudFixture() override;

    // Puts the screen of class T, with its shipped template, in place of its stand-in.
    template <class T>
    void UseShippedScreen() {
        UseShippedScreen(T::kId, [] { return std::unique_ptr<IView>(std::make_unique<T>()); });
    }

    void EnterTown(int level = 1);
    void EnterDungeon(const NotifyStartLoadScene& start = {});
    // As a change of the game state does.
    void RebuildHud();

    // A view object that stays as the test sets it up.
    template <class View>
    static View& Make(eBattleObjType type, int entityID, Vector2 position = {}) {
        Node& node = Node::Create("Object");
        node.SetPosition({position, 0});
        View& view = node.AddComponent<View>();
        view.SetEnabled(false);
        view.m_eType = type;
        view.m_iEntityID = entityID;
        return view;
    }
    static RoomInfo& AddRoom(Vector2Int position, eRoomType type, std::array<int, 4> doors);
    static void MoveToRoom(RoomInfo& room);

    // These paths start at the HUD.
    static Node& Hud(const std::string& path) { return At("BattleView/" + path); }
    static Image& Picture(const std::string& path) { return At<Image>("BattleView/" + path); }
    static bool Shows(const std::string& path) { return IsVisible("BattleView/" + path); }
    static std::string Reads(const std::string& path) { return TextAt("BattleView/" + path); }
    void Press(const std::string& path) { Tap(Hud(path)); }
    void PressDown(const Node& node);
    void Release();
    // The cells in use of a pool, by the path of its template; and the text at `child` of each.
    static std::vector<Node*> Cells(const std::string& path);
    static Lines Texts(const std::string& path, const std::string& child = "");

    // What the simulation, the scene builder and the screens were asked since the last call.
    static Lines TakeCalls();

    static BattleData& Data() { return BattleData::Instance(); }
    static GameChar& Account() { return *GamePlayer::Instance(); }
    static Player& Self() { return *Data().m_PlayerSelf; }

private:
    void Enter(GameStateId state);
    void UseShippedScreen(ViewId id, ViewRegistry::Factory factory);

    FlowRecorder m_flow;
    TempContent m_content;
};

}  // namespace lodestep
