/*
 * Sets up a running game for view tests and captures what it does. Actions sent to the town end up
 * as lines of text, and each dispatched logic event has its payload filed under its type; a test
 * drives the game, then takes what has gathered. The presentation, the managers and the event
 * dispatcher are global singletons, so construction connects them and destruction resets them for
 * the next test. The second rig builds on the first and writes its own small templates and
 * character row into a content folder, so that animator states can be read back by trigger name.
 */
#include "presentation/views/ViewRig.h"

#include <fmt/format.h>

#include "core/GamePlayer.h"
#include "engine/base/Strings.h"
#include "engine/rendering/Camera.h"
#include "net/NetLogicManager.h"
#include "presentation/Presentation.h"
#include "protocol/lobby/TownMessages.h"
#include "scene/SceneLogicManager.h"
#include "scene/TownLogic.h"
#include "scene/UserActions.h"
#include "services/guide/GuideManager.h"
#include "services/stores/TaskManager.h"

namespace lodestep {

namespace {

class CommandRecorder : public TownLogic {
public:
    explicit CommandRecorder(std::vector<std::string>& commands) : m_commands(commands) {}

    void OnUserAction(CUserAction& action) override {
        // The numeric value of the action ID is the index here, so the order must match that enum:
        // ID 1 reads "jump", ID 13 "balance". An ID beyond the list would read past its end.
        constexpr const char* kNames[] = {"",       "jump",   "cast",     "chest",  "door",
                                          "potion", "lock",   "pick",     "buy",    "pray",
                                          "portal", "unstun", "interact", "balance"};
        std::string text = kNames[static_cast<int>(action.m_eActionID)];
        // Only two kinds carry details: skill 3 cast along (1, 0) becomes "cast 3 toward 1 0",
        // while a prayer appends its type alone.
        if (const auto* cast = action.As<CUserCastSkillAction>()) {
            text += fmt::format(" {} toward {} {}", cast->m_iSkillID, cast->m_vCastDirect.x,
                                cast->m_vCastDirect.y);
        } else if (const auto* prayer = action.As<CUserAltarPrayAction>()) {
            text += fmt::format(" {}", prayer->m_iPrayType);
        }
        m_commands.push_back(text);
    }
    void OnEnterLobby(const CResponseRoomPlayer&) override {}
    void Update(float) override {}
    void NavigateToPositon(Vector2) override {}
    void OnLobbyEvent(const CNotifyLobbyEvent&) override {}

private:
    // Refers to the rig's own list, so the rig must outlive this recorder.
    std::vector<std::string>& m_commands;
};

}  // namespace

ViewRig::ViewRig() {
    GameFlow::Connect(m_flow);
    RegisterPresentation();
    ConnectPresentation();
    GamePlayer::SetPlayerID(kSelf);
    Camera::Main()->GetNode().SetParent(m_cameraRig, Keep::Local);
    SceneLogicManager::Instance().SetTown(std::make_unique<CommandRecorder>(m_commands));
    SceneLogicManager::Instance().OnEnterLobby({});
    // Subscribes to each type up front, so a test can ask for any event afterwards without having
    // registered for it.
    for (int type = 0; type < kLogicEventTypeCount; ++type) {
        LogicEventDispatcher::Instance().AddListener(
            static_cast<LogicEventType>(type), &m_listener, [this](const EventPackage& event) {
                m_events[event.EventType].push_back(event.EventObject);
            });
    }
}

// The body runs before the members are destroyed, so the flow, listener and command list still
// exist while the managers let go of the game.
ViewRig::~ViewRig() {
    ForgetPresentation();
    SceneLogicManager::Instance().Reset();
    NetLogicManager::Instance().Reset();
    GuideManager::Instance().Reset();
    TaskManager::Instance().Reset();
}

AddSceneObjectEvent ViewRig::Record(int id, int templateID, Vector2 at) {
    // Entity 7 gets unique ID 107, which keeps the two kinds of ID distinguishable. The flat y
    // coordinate becomes z, with height 0.
    return {.m_iUid = 100 + id,
            .m_iEntityID = id,
            .m_iTotalHP = 40,
            .m_iCurHP = 40,
            .m_vPos = {at.x, 0, at.y},
            .m_iTemplateID = templateID};
}

Player& ViewRig::AddPlayer(int id, Vector2 at, int templateID) {
    Player& player = *ViewFactory::MakePlayer(Record(id, templateID, at), at);
    Data().AddBattleObj(id, player, true);
    return player;
}

// Column 1 spans x from 4 to 8 and has its centre at (6, 1). A current room that is already set
// stays current.
RoomInfo& ViewRig::AddRoom(int column, eRoomType type) {
    RoomInfo room;
    room.m_iRoomType = type;
    room.m_vecViewPos = {column, 0};
    room.m_vecTerrainMinPos = room.m_vecCameraMinPos = {4 * column, 0};
    room.m_vecTerrainMaxPos = room.m_vecCameraMaxPos = {4 * column + 4, 2};
    room.m_vecRoomCentralPos = {4 * column + 2, 1};
    room.m_objTerrain = Node::Create("TerrainObj");
    RoomInfo& added = *Data().AddRoomInfo(room);
    if (!Data().m_CurrentRoomInfo) {
        Data().m_CurrentRoomInfo = added;
    }
    return added;
}

void ViewRig::WalkTo(Vector2 at) {
    Facade().UpdatePosition(kSelf, {at.x, 0, at.y});
    Step();
}

std::string ViewRig::TakePrompt() {
    const auto prompts = Take(LogicEventType::ShowTipNotice);
    // This expectation does not stop the test: with two prompts it fails, yet the first text is
    // still returned. The text is the second argument of the payload.
    EXPECT_LE(prompts.size(), 1u);
    return prompts.empty() ? "" : prompts[0][1].Text();
}

BareViewRig::BareViewRig() {
    for (const char* folder : {"Audio", "Material"}) {
        // The copy below creates just the last folder level, so the parent has to exist first. It
        // takes the files directly inside each folder and leaves out subfolders.
        std::filesystem::create_directories(Assets::ResourceFolder());
        std::filesystem::copy(Assets::DefaultFolder() / "Resources" / folder,
                              Assets::ResourceFolder() / folder);
    }
    for (const char* effect : {"WalkEffect", "Star", "ElectrificEffect", "Mark", "JumpDownEffect",
                               "NearHitEffect", "LightningEffect"}) {
        AddTemplate(fmt::format("Effect/{}", effect), R"(<SpriteRenderer name="Body"/>)");
    }
    for (const char* buff : {"Flame", "AddHP"}) {
        AddTemplate(fmt::format("Buffer/{}", buff), "<SpriteRenderer/>");
    }

    // These parts are nested under the "Body" sprite of the hero, next to its animator. The
    // overlays start inactive, whereas "Emoji" is an active node whose renderer is off.
    std::string parts = Animated("Effect", "AttackBullet") + Animated("Weapon", "Idle 1") +
                        Animated("Bind", "Creat") + R"(
        <SpriteRenderer name="Emoji" enabled="false"/>
        <Node name="Player_HP">
          <Node name="HP_Self"><SpriteRenderer name="HP"/></Node>
          <Node name="HP_Other"><SpriteRenderer name="HP"/></Node>
        </Node>)";
    for (const char* overlay :
         {"FlameBig", "PoisonBig", "Bubble", "Brilliance", "RageStone", "Virgo", "Fear"}) {
        parts += fmt::format(R"(<SpriteRenderer name="{}" active="false"/>)", overlay);
    }
    AddTemplate(
        "Player/Hero",
        fmt::format(R"(<Node name="Shadow"/><Node name="LightEffect"/><Node name="Direction"/>
                                              <Node name="Body">{}</Node>)",
                    Animated("Body", "Idle Move Stun Roll Pray Relic AttackBullet 1", parts)));
    // ID 1 is the default template ID of AddPlayer, and "Hero" is the name of the template added
    // above.
    m_tables.Set("CharacterConfig", R"(<CharacterDesc id="1" res="Hero" skills="1"/>)");
}

std::string BareViewRig::Animated(std::string_view name, std::string_view triggers,
                                  std::string_view children) {
    std::string states;
    // State and trigger share one name, so "Idle 1" yields the states "Idle" and "1", and StateOf
    // returns the trigger that was last followed.
    for (const std::string_view trigger : SplitWords(triggers)) {
        states += fmt::format(R"(<State name="{0}" on="{0}"/>)", trigger);
    }
    return fmt::format(R"(
        <SpriteRenderer name="{}">
          <Animator>
            <Float name="DirectX"/><Float name="DirectY"/><Int name="Type"/>
            <State name="Rest"/>{}
            <State name="Death" on="Death" length="0.3" next="Rest" notify="true"/>
          </Animator>{}
        </SpriteRenderer>)",
                       name, states, children);
}

void BareViewRig::AddTemplate(std::string_view path, std::string_view children) {
    m_content.Add(fmt::format("Prefabs/{}.xml", path), fmt::format("<Node>{}</Node>", children));
}

std::string BareViewRig::StateOf(const BattleObj& view) {
    // The frame lets the animator act on triggers set just before, but it also moves the whole
    // game on.
    Step();
    return std::string(view.m_Animator->StateName());
}

}  // namespace lodestep
