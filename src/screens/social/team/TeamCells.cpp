// The member slots and the stage cells of the team screen.
#include "content/ResDef.h"

#include <fmt/format.h>
#include "content/ResourcesManager.h"
#include "content/tables/DataManager.h"
#include "content/tables/battle/CharacterDesc.h"
#include "content/tables/progress/MapDropDesc.h"
#include "core/GamePlayer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"
#include "screens/social/players/PlayerFaces.h"
#include "screens/social/team/TeamView.h"
#include "services/logic/PlayerNetLogic.h"
#include "services/stores/ChatManage.h"
#include "ui/GUIManager.h"

namespace lodestep {

namespace {

// The figure that the template carries, for character template 6.
constexpr int kDefaultFigure = 6;
constexpr int kEmojiCycles = 3;

}  // namespace

void TeamView::TemplatePlayer::Init() {
    OnClick("", [this] { OnBtnBgClick(); });
    // The id is read when the button is pressed, so it is that of the member last drawn in this
    // slot.
    OnClick("Img_PlayerBg/Btn_Out",
            [this] { NetLogic<PlayerNetLogic>().RequestKickTeamPlayer(m_iUin); });
    m_objPlayer = GetChild("Img_PlayerBg");
    m_objPrePlayer = GetChild("Img_PlayerBg/Player1_F_3");
    // The figure already in the slot is entered first, so template 6 does not load a prefab and
    // later figures can copy its place.
    m_dicPlayer[kDefaultFigure] = m_objPrePlayer;
    m_dicImgEmoji[kDefaultFigure] = GetChild<Image>("Img_PlayerBg/Player1_F_3/Img_Emoji");
}

// Needs the emoji image that Init records. The slot number keeps the animations of the slots
// apart: slot 1 uses Emoji_Team_1.
void TeamView::TemplatePlayer::SetEmojiId(int slot) {
    m_emoji.Bind(*this, m_dicImgEmoji[kDefaultFigure], fmt::format("Emoji_Team_{}", slot));
}

bool TeamView::TemplatePlayer::ShowsMember() const {
    return m_objPlayer->ActiveInScene();
}

// Draws one member, or a free place for null. The slot of the own player also sets the screen's
// function button, so drawing the slots is what brings the screen to the right state.
void TeamView::TemplatePlayer::SetData(const CTeamPlayer* teamPlayer, int captainUid) {
    GetChild<Image>("Img_Add")->SetEnabled(teamPlayer == nullptr);
    m_objPlayer->SetActive(teamPlayer != nullptr);
    if (!teamPlayer) {
        return;
    }
    PlayerFaces::ShowLiteral(GetChild<Text>("Img_PlayerBg/Txt_Name"), teamPlayer->m_strOwnerName);
    GetChild<Text>("Img_PlayerBg/Txt_Lv")->SetText(PlayerFaces::LevelText(teamPlayer->m_iLevel));
    ShowFigure(teamPlayer->m_iTemplateID);
    // Set before the comparisons below, which ask whether this member is the player or the
    // captain.
    m_iUin = teamPlayer->m_iUin;

    TeamView& view = Owner<TeamView>();
    const int own = GamePlayer::ClientUniqueUserId();
    const Handle<Node> kick = GetChild("Img_PlayerBg/Btn_Out");
    const Handle<Text> ready = GetChild<Text>("Img_PlayerBg/Txt_Ready");
    const std::string_view readiness = teamPlayer->m_isReady ? "已准备" : "未准备";
    // The player leads the team: others can be kicked and show their readiness, while the own slot
    // offers the start and frees the choice of stage.
    if (captainUid == own) {
        const bool isSelf = m_iUin == own;
        kick->SetActive(!isSelf);
        ready->SetText(isSelf ? "" : readiness);
        if (isSelf) {
            view.SetFunction(FunctionState::Start);
            view.SetStageChangeable(true);
        }
        return;
    }
    // For anyone but the captain the stage is fixed and nobody can be kicked.
    view.SetStageChangeable(false);
    kick->SetActive(false);
    if (m_iUin == own) {
        ready->SetText("");
        // The button offers the opposite of the present state: a ready player can cancel, one who
        // is not can get ready.
        view.SetFunction(teamPlayer->m_isReady ? FunctionState::CancelReady : FunctionState::Ready);
    } else {
        // The captain has no readiness to show. With captain 7 and player 9, the slot of 7 stays
        // blank and that of 12 shows its state.
        ready->SetText(m_iUin == captainUid ? "" : readiness);
    }
}

// A character without a row, or without a figure, leaves every figure hidden.
void TeamView::TemplatePlayer::ShowFigure(int templateId) {
    // Each figure is loaded once and then kept under its template id. One that could not be made
    // is not recorded, so the next call tries again.
    if (!m_dicPlayer.contains(templateId)) {
        const CharacterDesc* row =
            DataManager::Instance().CharacterContainer().GetCharacterDescByID(templateId);
        const Handle<Node> figure =
            row ? ResourcesManager::Instance().CreatePrefab(row->m_res, RES_DEF::RESPATH_UI_PREFABS)
                : nullptr;
        if (figure) {
            figure->SetParent(m_objPrePlayer->Parent(), Keep::Local);
            figure->SetPosition(m_objPrePlayer->Position());
            figure->SetLocalScale(Vector3(1.0f));
            m_dicPlayer[templateId] = figure;
            m_dicImgEmoji[templateId] = UIHelper::GetChild<Image>(figure, "Img_Emoji");
        }
    }
    // At most one figure may be seen, so all the others are hidden, including the one from the
    // last member.
    for (const auto& [id, figure] : m_dicPlayer) {
        if (figure) {
            figure->SetActive(id == templateId);
        }
    }
    if (m_dicImgEmoji.contains(templateId)) {
        // The emoji plays on an image inside the figure, so it has to move along when the figure
        // changes.
        m_emoji.SetImage(m_dicImgEmoji[templateId]);
    }
}

void TeamView::TemplatePlayer::SetEmojiImg(const ChatInfo& info) {
    if (!info.m_strMsg.empty()) {
        m_emoji.Play(info.m_strMsg, EmojiAnimation::Replay::FromStart, kEmojiCycles);
    }
}

void TeamView::TemplatePlayer::OnBtnBgClick() {
    if (!m_objPlayer->Active() && m_iUin != GamePlayer::ClientUniqueUserId()) {
        GUIManager::Instance().ShowView(ViewId::InviteJoinView);
    }
}

void TeamView::TemplatePoint::Init() {
    m_tog = OnToggle("", [this](bool isOn) { OnValueChanged(isOn); });
}

void TeamView::TemplatePoint::SetData(int mapType, int mapIdx, int worldId,
                                      const std::string& name) {
    // Switched off before the new numbers are stored, so that the old state of a reused cell is
    // not taken for the new stage.
    m_tog->SetIsOn(false);
    m_iMapType = mapType;
    m_iMapIdx = mapIdx;
    UIHelper::SetImage(GetChild<Image>("Img_MapIcon"), "Point_Icon",
                       fmt::format("world_icon_{}", worldId));
    GetChild<Text>("Text")->SetText(name);
    const TeamView& view = Owner<TeamView>();
    // The numbers are stored by now, and the cell goes on only for the view's own stage.
    // OnValueChanged then finds nothing to change and sends no request.
    m_tog->SetIsOn(view.MapType() == mapType && view.MapIndex() == mapIdx);
}

// The captain asks the server; anyone else just looks at another stage.
void TeamView::TemplatePoint::OnValueChanged(bool bSelect) {
    TeamView& view = Owner<TeamView>();
    if (!bSelect || (view.MapType() == m_iMapType && view.MapIndex() == m_iMapIdx)) {
        return;
    }
    // SetData gives Start only to the captain. His screen changes when UpdateMapPoint arrives, not
    // here.
    if (view.State() == FunctionState::Start) {
        NetLogic<PlayerNetLogic>().RequestUpdateTeamMap(m_iMapType, m_iMapIdx);
    } else {
        view.TakeStage(m_iMapType, m_iMapIdx);
    }
}

}  // namespace lodestep
