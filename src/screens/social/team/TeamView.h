// The town screen that forms a team for an elite or chieftain stage: the open teams to join, or
// the own team with its members, their ready states and the captain's start. The server decides
// everything; the screen draws its replies and pushes.
#pragma once

#include <array>
#include <map>

#include "protocol/lobby/TeamRecords.h"
#include "screens/social/EmojiAnimation.h"
#include "ui/IView.h"
#include "ui/widgets/CellList.h"

namespace lodestep {

class Button;
class Toggle;
struct BossStageColumns;
struct ChatInfo;

class TeamView final : public IView {
public:
    static constexpr ViewId kId = ViewId::TeamView;

    // What the function button does.
    enum class FunctionState { Create = 0, Start = 1, CancelReady = 2, Ready = 3 };

    // A member slot of the own team.
    class TemplatePlayer final : public IGroup {
    public:
        void SetEmojiId(int slot);
        // Without a member the slot shows its empty mark.
        void SetData(const CTeamPlayer* teamPlayer, int captainUid);
        void SetEmojiImg(const ChatInfo& info);
        int Uin() const { return m_iUin; }
        bool ShowsMember() const;

    private:
        void Init() override;
        void ShowFigure(int templateId);
        void OnBtnBgClick();

        Handle<Node> m_objPlayer;
        Handle<Node> m_objPrePlayer;
        std::map<int, Handle<Node>> m_dicPlayer;
        std::map<int, Handle<Image>> m_dicImgEmoji;
        int m_iUin = 0;
        EmojiAnimation m_emoji;
    };

    // A stage in the chooser.
    class TemplatePoint final : public IGroup {
    public:
        void SetData(int mapType, int mapIdx, int worldId, const std::string& name);

    private:
        void Init() override;
        void OnValueChanged(bool bSelect);

        Handle<Toggle> m_tog;
        int m_iMapType = 0;
        int m_iMapIdx = 0;
    };

    // An open team in the list.
    class TemplateTeam final : public IGroup {
    public:
        void SetData(const COtherTeam& team);
        void UpdateMapPoint(int mapType, int mapIdx);
        void UpdateTeamInfo(const std::string& name, const std::vector<int32_t>& listPlayerId);

        int m_iTeamID = 0;
        int m_iMapType = 0;
        int m_iMapIndex = 0;

    private:
        void Init() override;
        // Name and icon from the stage's row; a missing row leaves both.
        void ShowStage(int mapType, int mapIdx, std::string_view iconPrefix);
    };

    // The stage's row: map type 2 is elite, 3 chieftain. Null for another type or a missing row.
    static const BossStageColumns* StageRow(int mapType, int mapIndex);

    void OnReceiveLogicEvent(const EventPackage& package) override;
    EscapeState OnEscape() override { return HideOnEscape(); }

    int MapType() const { return m_iMapType; }
    int MapIndex() const { return m_iMapIndex; }
    FunctionState State() const { return m_iStateBtnFun; }
    void SetFunction(FunctionState state);
    void SetStageChangeable(bool isChangeable);
    // Takes a stage without asking anyone, as a player without a team may.
    void TakeStage(int mapType, int mapIndex);
    void ClosePoints();

    // The team list, in the file of its own.
    void UpdateTeamList(const std::vector<COtherTeam>& list);
    void AddTeamEvent(const COtherTeam& team);
    void DeleteTeamEvent(int teamId);
    void UpdateMapEvent(int teamId, int mapType, int mapIdx);
    void UpdateTeamEvent(int teamId, const std::string& name, const std::vector<int32_t>& ids);
    TemplateTeam& GetTemplateTeam(int teamId);

private:
    static constexpr size_t kSlots = 4;

    void Init() override;
    void OnShow() override;

    void ShowOwnTeamPage(bool isShown);
    void LeftTeam();
    void UpdateTeamInfo(const CSelfTeam& team);
    void RefreshStage();
    void SetCountNum();
    void SetPointPageData();
    void SetPointData();
    void OnTeamEvents(const std::vector<CTeamEvent>& events);
    void OnSelfTeam(const CSelfTeam& team);
    void StartOrganizing(int mapType, int mapIndex);
    void ShowMemberEmoji(const ChatInfo& info);
    TemplateTeam* FindTeam(int teamId);

    void OnBtnReturnClick();
    void OnBtnFunctionClick();
    void OnBtnSelectPointClick();

    std::array<Handle<TemplatePlayer>, kSlots> m_listPlayer;
    CellList<TemplatePoint> m_listPoint;
    CellList<TemplateTeam> m_listTeams;
    Handle<Button> m_btnSelectPoint;
    Handle<Node> m_objPoints;

    int m_iMapType = 0;
    int m_iMapIndex = 0;
    FunctionState m_iStateBtnFun = FunctionState::Create;
};

}  // namespace lodestep
