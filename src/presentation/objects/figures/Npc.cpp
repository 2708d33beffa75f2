/*
 * Shows an NPC and decides when the own player is close enough to talk to it. OnBind reads the
 * reach from the description row, hides both marks and may send the name; after that, Update hands
 * the answer of IsCanInteract to UpdatePrompt. Events drive the rest: a task update rebuilds the
 * list behind the task mark, new mail shows its mark, and an opened cage silences the blacksmith.
 * Without a description row there is neither name nor prompt.
 */
#include "presentation/objects/figures/Npc.h"

#include <algorithm>

#include "content/tables/DataManager.h"
#include "content/tables/progress/TaskDesc.h"
#include "content/tables/room/NpcDesc.h"
#include "core/CommonDefine.h"
#include "core/GameFlow.h"
#include "engine/base/Strings.h"
#include "presentation/BattleData.h"
#include "presentation/objects/ViewParts.h"
#include "presentation/objects/player/Player.h"
#include "services/guide/GuideManager.h"
#include "services/stores/TaskManager.h"
#include "ui/UIHelper.h"

namespace lodestep {

namespace {

// Added to the radius or to each half side, so the player may stand slightly outside the size
// given in the table.
constexpr float kReachMargin = 0.2f;
constexpr int kTallNameHeight = 150;
constexpr int kCagedTalkId = 40010;
constexpr int kPromptKind = 1;

bool IsTall(NpcType type) {
    return type == NpcType::Boss || type == NpcType::Clother || type == NpcType::Relicer ||
           type == NpcType::Blacksmith;
}

}  // namespace

// Gives None without a row, so callers can compare types without testing m_desc first.
NpcType Npc::Type() const {
    return m_desc ? static_cast<NpcType>(m_desc->m_type) : NpcType::None;
}

void Npc::OnBind() {
    using enum LogicEventType;
    for (const auto event : {GuideShowBut, ShowNickNameAfer, UpdateNPCTask, OpenCage}) {
        AddLogicEventListener(event);
    }
    // Type reads m_desc, so the row has to be set before binding for this listener to be added.
    if (Type() == NpcType::Mail) {
        AddLogicEventListener(AddMail);
    }
    TakeServerPosFromNode();
    m_spTask = ComponentOf<SpriteRenderer>(GetNode().Find("Sp_Task"));
    m_spHaveMail = ComponentOf<SpriteRenderer>(GetNode().Find("Sp_HaveMail"));
    EnableSprite(m_spTask, false);
    EnableSprite(m_spHaveMail, false);
    if (!m_desc) {
        return;
    }
    if (const auto* rows =
            DataManager::Instance().NpcContainer().GetNpcDescListById(m_desc->m_id)) {
        m_listDesc = *rows;
    }
    ReadReach();
    m_iNameHight = IsTall(Type()) ? kTallNameHeight : 0;
    // A label held back here can still come later, when GuideShowBut or ShowNickNameAfer arrives.
    if (CommonDefine::IsGuideMode ? AreNamesShown() && Type() != NpcType::Billboard
                                  : HasNameLabel()) {
        SendName();
    }
}

// Two numbers make a rectangle, one makes a circle: "2,1" gives half sides of 1.2 and 0.7, and
// "1.5" a radius of 1.7. A number that cannot be parsed counts as 0, leaving just the margin.
void Npc::ReadReach() {
    const auto parts = Split(m_desc->m_size, ',');
    const auto number = [&parts](size_t index) { return ParseFloat(parts[index]).value_or(0); };
    if (parts.size() > 1) {
        m_halfSize = Vector2(number(0), number(1)) * 0.5f + kReachMargin;
    } else {
        m_fRadius = number(0) + kReachMargin;
    }
}

void Npc::Init(bool bDelete) {
    BattleObj::Init(bDelete);
    m_bCanTalk = true;
    // The caged talk and animation apply only in a dungeon battle; elsewhere the same NPC keeps
    // its ordinary ones.
    if (!bDelete && m_iTemplateID == kCagedId &&
        GameFlow::Instance().IsGameState(GameStateId::GameBattle)) {
        m_iTalkId = kCagedTalkId;
        FireTrigger(m_Animator, "Trapped");
    }
}

bool Npc::HasNameLabel() const {
    return m_desc && Type() != NpcType::Terminal && Type() != NpcType::Billboard;
}

// Over the drawing, which a townsperson draws a little behind where it stands, so that a walk to it
// ends in front of the figure.
void Npc::SendName() {
    // Without a "Body" child the label is tied to the node itself.
    const Handle<Node> body = GetNode().Find("Body");
    Node* anchor = body ? body.Get() : &GetNode();
    SendLogicEvent(LogicEventType::ShowNickName,
                   {anchor, m_desc->m_name, TxtNameType::NPC, m_iNameHight});
}

bool Npc::IsCanInteract() const {
    const Handle<Player> self = BattleData::Instance().m_PlayerSelf;
    // The Relicer stays silent until the task manager reports the relic draw as finished.
    const bool isTooEarly =
        Type() == NpcType::Relicer && !TaskManager::Instance().m_bFinishDrewRelic;
    if (!self || !m_desc || !m_bCanTalk || isTooEarly || Type() == NpcType::Terminal ||
        IsStillForTutorial()) {
        return false;
    }
    const Vector2 offset = self->ScreenPosition() - ScreenPosition();
    if (m_halfSize) {
        // Being exactly on the edge counts as within reach. With half sides of 1.2 and 0.7, an
        // offset of (1, 0.8) is outside.
        return std::abs(offset.x) <= m_halfSize->x && std::abs(offset.y) <= m_halfSize->y;
    }
    return Length(offset) <= m_fRadius;
}

// Holds from kTownArrival up to but not including kServicesOpen. A listed task or a row with
// m_isTalk set lifts it at once.
bool Npc::IsStillForTutorial() const {
    const int guideId = GuideManager::Instance().m_iGuideId;
    return CommonDefine::IsGuideMode && guideId >= GuideRow::kTownArrival &&
           guideId < GuideRow::kServicesOpen && m_listTaskData.empty() && m_desc &&
           !m_desc->m_isTalk;
}

void Npc::Update() {
    // Read before UpdatePrompt, so that the arrow tip is hidden once, when the prompt appears, and
    // not on each later frame.
    const bool wasPrompting = m_bMsgView;
    UpdatePrompt(IsCanInteract());
    if (m_bMsgView && !wasPrompting && CommonDefine::IsGuideMode) {
        SendLogicEvent(LogicEventType::HidePathArrowTip);
    }
}

Args Npc::PromptArgs() {
    // Uses the first row of the id, or m_desc when OnBind found no rows.
    return {this, (m_listDesc.empty() ? m_desc : m_listDesc.front())->m_name, kPromptKind};
}

void Npc::SortLayer() {
    SetSpriteOrder(m_spTask, SortingOrder());
}

void Npc::OnReceiveLogicEvent(const EventPackage& package) {
    BattleObj::OnReceiveLogicEvent(package);
    switch (package.EventType) {
        case LogicEventType::ShowNickNameAfer:
        case LogicEventType::GuideShowBut:
            if (HasNameLabel() && IsRunning()) {
                SendName();
            }
            break;
        case LogicEventType::OpenCage:
            // Only the blacksmith changes here; Init allows the talk again.
            m_bCanTalk = m_bCanTalk && Type() != NpcType::Blacksmith;
            break;
        case LogicEventType::AddMail:
            EnableSprite(m_spHaveMail, true);
            break;
        case LogicEventType::UpdateNPCTask:
            if (const auto* task = package.EventObject[0].Get<TaskPtr>(); task && Offers(**task)) {
                UpdateTask(*task);
            }
            break;
        default:
            break;
    }
}

// A daily task belongs to the task board whichever NPC its row names. A task without a row can
// match in this way only.
bool Npc::Offers(const TaskData& task) const {
    return (task.m_taskDesc && task.m_taskDesc->m_task_npc == m_iTemplateID) ||
           (task.m_iTaskType == eTaskType::Daily && Type() == NpcType::TaskBoard);
}

// Keeps just tasks to accept or to hand in. A task that is accepted but not completed leaves the
// list, and returns once completed.
void Npc::UpdateTask(const TaskPtr& task) {
    const auto isSame = [&task](const TaskPtr& listed) { return listed->m_id == task->m_id; };
    const auto isCompleted = [](const TaskPtr& t) {
        return t->m_eStatus == eTaskStatus::Completed;
    };
    if (task->m_eStatus != eTaskStatus::NotAccepted && !isCompleted(task)) {
        // Matches by m_id, since an update may bring a different object for a task already listed.
        std::erase_if(m_listTaskData, isSame);
    } else if (std::ranges::none_of(m_listTaskData, isSame)) {
        m_listTaskData.push_back(task);
    }
    EnableSprite(m_spTask, !m_listTaskData.empty());
    if (IsSpriteEnabled(m_spTask)) {
        // The given task is tested too, because the list may still hold an earlier object with the
        // same id and an older status.
        const bool hasReward =
            isCompleted(task) || std::ranges::any_of(m_listTaskData, isCompleted);
        UIHelper::SetSprite(m_spTask, hasReward ? "Task_Competed" : "Task_NotAccepted");
    }
}

}  // namespace lodestep
