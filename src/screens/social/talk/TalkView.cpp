/*
 * Plays a dialogue one line per press, in the NPC's bubble or the player's own, depending on who
 * speaks. ShowTaskDesc and ShowDialogue choose a list of lines and start at index 0; SetText shows
 * the line at m_iIndex, and the bubble setters move the index on. After the last line EndDialogue
 * closes the screen, and for a task it first opens the dialog to accept it or collect its reward.
 * ShowTalkDesc instead shows one random remark and sets no list.
 */
#include "screens/social/talk/TalkView.h"

#include "content/AudioManager.h"
#include "content/tables/DataManager.h"
#include "content/tables/progress/TaskDesc.h"
#include "content/tables/room/NpcDesc.h"
#include "core/Debuger.h"
#include "core/GamePlayer.h"
#include "core/math/CGameRandom.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/layout/SizeFitter.h"
#include "engine/widgets/text/Text.h"
#include "net/account/GameChar.h"
#include "presentation/BattleData.h"
#include "presentation/objects/figures/Npc.h"
#include "ui/PopUIManager.h"

namespace lodestep {

namespace {

constexpr std::string_view kNpcSpeaker = "npc";
constexpr std::string_view kHeadAtlas = "Head";

// A bubble grows with its text beyond the height that its template leaves for it.
struct BubbleHeight {
    float m_roomy;
    float m_textRoom;

    // Up to m_textRoom the bubble keeps its base height. In the NPC bubble a text 90 high gives
    // 276, and one 120 high gives 120 - 90 + 276 = 306, so the growth starts without a jump.
    float For(float textHeight) const {
        return textHeight <= m_textRoom ? m_roomy : textHeight - m_textRoom + m_roomy;
    }
};
constexpr BubbleHeight kNpcBubble{276, 90};
constexpr BubbleHeight kSelfBubble{134, 36};

const NpcDesc* NpcRow(int npcId) {
    return DataManager::Instance().NpcContainer().GetNpcDescById(npcId);
}

const RowList<NpcTalkDesc>* LinesOf(int dialogueId) {
    return DataManager::Instance().NpcTalkContainer().GetNpcTalkDescById(dialogueId);
}

// The NPC that the player has selected, if it offers tasks.
Handle<Npc> SelectedTaskNpc() {
    const Handle<BattleObj> selected = BattleData::Instance().m_CurrentSelectObj;
    const Handle<Npc> npc = selected ? selected.As<Npc>() : nullptr;
    return npc && !npc->m_listTaskData.empty() ? npc : nullptr;
}

std::string TaskDialogText(const TaskData& task, const TaskDesc& row) {
    // The general text is the fallback for other states, and for an accept or complete text left
    // empty.
    std::string_view text = row.m_task_desc;
    if (task.m_eStatus == eTaskStatus::NotAccepted && !row.m_accept_desc.empty()) {
        text = row.m_accept_desc;
    } else if (task.m_eStatus == eTaskStatus::Completed && !row.m_complete_desc.empty()) {
        text = row.m_complete_desc;
    }
    const std::string_view kind = task.m_iTaskType == eTaskType::Main ? "主线任务\n" : "支线任务\n";
    return fmt::format("{}<size=26>{}</size>\n奖励", kind, text);
}

}  // namespace

void TalkView::Init() {
    m_StackMode = StackMode::Overlay;
    m_imgBg = GetChild<Image>("Img_Bg");
    m_imgHead = GetChild<Image>("Img_Bg/Img_Head");
    m_txtNameNPC = GetChild<Text>("Img_Bg/Txt_Name");
    m_txtDesc = GetChild<Text>("Img_Bg/Txt_Desc");
    m_contentSize = GetChild<SizeFitter>("Img_Bg/Txt_Desc");
    m_imgBgSelf = GetChild<Image>("Img_SelfBg");
    m_txtNameSelf = GetChild<Text>("Img_SelfBg/Img_NameBg/Txt_Name");
    m_txtDescSelf = GetChild<Text>("Img_SelfBg/Txt_Desc");
    m_contentSizeSelf = GetChild<SizeFitter>("Img_SelfBg/Txt_Desc");
    // Btn_Hide moves the dialogue on as the next button does, only without the click sound. The
    // screen closes when no lines are left.
    OnPress("Btn_Hide", [this] { GoOn(); });
    OnPress("Img_Bg/Img_Next", [this] { OnBtnNextClick(); });
}

void TalkView::OnShow() {
    if (const GameChar* account = GamePlayer::Instance()) {
        m_txtNameSelf->SetText(account->StrName());
    }
}

EscapeState TalkView::OnEscape() {
    // Dropping the list and the task ends the dialogue early, without the task dialog that
    // EndDialogue would open.
    m_listTalkDesc = nullptr;
    m_iIndex = 0;
    m_taskData = nullptr;
    return HideOnEscape();
}

// As a press anywhere.
bool TalkView::OnConfirmKey(Key) {
    GoOn();
    return true;
}

void TalkView::OnReceiveLogicEvent(const EventPackage& package) {
    switch (package.EventType) {
        case LogicEventType::ShowTaskDesc:
            ShowTaskDesc();
            break;
        case LogicEventType::ShowTalkDesc:
            if (const auto* rows = package.EventObject[0].Get<std::vector<const NpcDesc*>>()) {
                ShowTalkDesc(*rows);
            }
            break;
        case LogicEventType::GameNpcDialogue:
            ShowDialogue(package.EventObject[0].Int(), package.EventObject[1].Int());
            break;
        default:
            break;
    }
}

void TalkView::ShowTaskDesc() {
    m_bCommTalk = false;
    if (!BattleData::Instance().m_CurrentSelectObj) {
        return;
    }
    const Handle<Npc> npc = SelectedTaskNpc();
    if (!npc) {
        PopUIManager::Instance().ShowFloat("当前没有任何任务!");
        Hide();
        return;
    }
    const TaskPtr& current = BattleData::Instance().m_taskDateCurrent;
    m_iIndex = 0;
    // The task already picked in BattleData goes before the first one that the NPC offers.
    m_taskData = current ? current : npc->m_listTaskData.front();
    const TaskDesc* row = m_taskData->m_taskDesc;
    if (!row) {
        Debuger::LogWarning("Task {} of type {} has no row to talk about", m_taskData->m_id,
                            static_cast<int>(m_taskData->m_iTaskType));
        m_listTalkDesc = nullptr;
        m_taskData = nullptr;
        Hide();
        return;
    }
    if (m_taskData->m_eStatus == eTaskStatus::NotAccepted) {
        m_listTalkDesc = LinesOf(row->m_dialog_id);
    } else if (m_taskData->m_eStatus == eTaskStatus::Completed) {
        m_listTalkDesc = LinesOf(row->m_award_dialog_id);
    }
    SetText();
}

void TalkView::ShowTalkDesc(const std::vector<const NpcDesc*>& rows) {
    if (rows.empty() || !rows.front()) {
        Hide();
        return;
    }
    // The name and words come from a random row, the head from the first. The index must lie
    // between 0 and size - 1.
    const NpcDesc& row =
        *rows[static_cast<size_t>(CGameRandom::Instance().RandInt(static_cast<int>(rows.size())))];
    m_txtNameNPC->SetText(row.m_name);
    SetNPCText(row.m_dialogue, rows.front()->m_res);
}

void TalkView::ShowDialogue(int dialogueId, int npcId) {
    m_bCommTalk = true;
    m_iNpcId = npcId;
    if (dialogueId <= 0) {
        Hide();
        return;
    }
    m_listTalkDesc = LinesOf(dialogueId);
    m_iIndex = 0;
    SetText();
}

void TalkView::OnBtnNextClick() {
    AudioManager::Instance().Play2DSound("click");
    GoOn();
}

// A line shows whole at once, so the moment after it appears is its own: a fast second press of
// the one that brought it would skip it unread.
void TalkView::GoOn() {
    if (!m_lineHold.Holds()) {
        SetText();
    }
}

void TalkView::SetText() {
    if (!m_listTalkDesc) {
        Hide();
        return;
    }
    if (m_iIndex >= m_listTalkDesc->size()) {
        EndDialogue();
        return;
    }
    const NpcTalkDesc& line = *(*m_listTalkDesc)[m_iIndex];
    // Any speaker other than "npc" is taken to be the player.
    if (line.m_speaker != kNpcSpeaker) {
        SetSelfText(line.m_desc);
        return;
    }
    // A task's lines are spoken by the NPC in its row, while an ordinary dialogue keeps the id
    // given to ShowDialogue.
    if (!m_bCommTalk && m_taskData && m_taskData->m_taskDesc) {
        m_iNpcId = m_taskData->m_taskDesc->m_task_npc;
    }
    // Without a row the line waits; Escape still closes the screen.
    if (const NpcDesc* npc = NpcRow(m_iNpcId)) {
        m_txtNameNPC->SetText(npc->m_name);
        SetNPCText(line.m_desc, npc->m_res);
    }
}

void TalkView::EndDialogue() {
    m_iIndex = 0;
    if (m_bCommTalk) {
        m_iNpcId = 0;
    } else if (m_taskData) {
        // This runs while m_taskData still holds the task, since the dialog takes it by reference.
        ShowTaskDialog(*m_taskData);
    }
    m_listTalkDesc = nullptr;
    m_taskData = nullptr;
    Hide();
}

void TalkView::ShowTaskDialog(const TaskData& task) const {
    const TaskDesc* row = task.m_taskDesc;
    const NpcDesc* npc = row ? NpcRow(row->m_task_npc) : nullptr;
    if (!row || !npc) {
        Debuger::LogWarning("Task {} has no row or no NPC to offer it", task.m_id);
        return;
    }
    // A task without a condition has nothing to fulfil, so it offers the reward even when its
    // status is not Completed.
    const bool handsIn = row->m_condition.empty() || task.m_eStatus == eTaskStatus::Completed;
    PopUIManager::Instance().ShowTask(
        TaskDialogText(task, *row), handsIn ? "领取奖励" : "接受任务",
        [] { TaskManager::Instance().TalkOver(); },
        {{static_cast<int>(MoneyType::Gold), row->m_gold},
         {static_cast<int>(MoneyType::Exp), row->m_exp}},
        {}, npc->m_res, npc->m_name);
}

void TalkView::SetNPCText(std::string_view str, std::string_view headRes) {
    m_imgBg->GetNode().SetActive(true);
    m_imgBgSelf->GetNode().SetActive(false);
    // A head already in the image is not set again, only enabled, because an earlier head that
    // could not be set may have turned the image off.
    if (m_imgHead->SpriteName() == headRes) {
        m_imgHead->SetEnabled(true);
    } else {
        m_imgHead->SetEnabled(UIHelper::SetImage(m_imgHead, kHeadAtlas, headRes));
    }
    m_txtDesc->SetText(str);
    // Starts the wait during which GoOn ignores presses.
    m_lineHold.Start();
    // Fit needs the new text, and the bubble's height below is read from the fitted text node.
    // Read before Fit, the size could still be that of the previous line.
    m_contentSize->Fit();
    ++m_iIndex;
    m_imgBg->GetNode().SetHeight(kNpcBubble.For(m_txtDesc->GetNode().Size().y));
}

void TalkView::SetSelfText(std::string_view str) {
    m_imgBgSelf->GetNode().SetActive(true);
    m_imgBg->GetNode().SetActive(false);
    m_txtDescSelf->SetText(str);
    m_lineHold.Start();
    m_contentSizeSelf->Fit();
    ++m_iIndex;
    // The same steps with this bubble's own numbers: a text 50 high gives 50 - 36 + 134 = 148.
    m_imgBgSelf->GetNode().SetHeight(kSelfBubble.For(m_txtDescSelf->GetNode().Size().y));
}

}  // namespace lodestep
