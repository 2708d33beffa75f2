/*
 * Fills the town's task list and turns a tap on a cell into a walk and, where it applies, a choice
 * of task. An UpdateTask event makes the list take the current tasks from TaskManager, and each
 * cell then gets its title, text and icon from its task. A tap goes from the cell to the list,
 * which moves the highlight, and then to Pursue, which picks the NPC to walk to. The chosen task
 * lives in BattleData, outside the list, and is cleared there together with the highlight when
 * SetCurrentTaskEffect is told to.
 */
#include "presentation/hud/controls/TaskList.h"

#include "content/tables/progress/TaskDesc.h"
#include "engine/widgets/controls/ScrollView.h"
#include "net/NetLogicManager.h"
#include "presentation/BattleData.h"
#include "presentation/SceneBuilder.h"
#include "presentation/hud/controls/MenuButtons.h"
#include "services/logic/PlayerNetLogic.h"
#include "services/stores/TaskManager.h"

namespace lodestep {

namespace {

// Daily tasks lead here whether or not they have a row.
constexpr int kTaskBoardNpc = 11;
// The town's walk to a task's NPC takes this one to the mine gate.
constexpr int kMineGate = 0;

// The pitch includes the gap, so a cell itself is 92 - 6 = 86 high.
constexpr float kCellPitch = 92;
constexpr float kCellGap = 6;

std::string TitleOf(const TaskData& task) {
    const std::string title = task.m_taskDesc ? task.m_taskDesc->m_task_title : "悬赏任务";
    switch (task.m_iTaskType) {
        case eTaskType::Daily:
            return "[ 日常 ]" + title;
        case eTaskType::Main:
            return "[ 主线 ]" + title;
        default:
            return "[ 支线 ]" + title;
    }
}

// The text for a status is optional in the table: an empty one falls back to the general
// description. A daily task is answered before the row is looked at, so it needs none.
std::string DescriptionOf(const TaskData& task) {
    if (task.m_iTaskType == eTaskType::Daily) {
        return "快去领取悬赏任务吧!";
    }
    const TaskDesc* row = task.m_taskDesc;
    if (!row) {
        return "";
    }
    if (task.m_eStatus == eTaskStatus::Accepted && !row->m_accept_desc.empty()) {
        return row->m_accept_desc;
    }
    if (task.m_eStatus == eTaskStatus::Completed && !row->m_complete_desc.empty()) {
        return row->m_complete_desc;
    }
    return row->m_task_desc;
}

std::string_view IconOf(eTaskStatus status) {
    switch (status) {
        case eTaskStatus::NotAccepted:
            return "Task_NotAccepted";
        case eTaskStatus::Accepted:
            return "Task_Accepted";
        case eTaskStatus::Completed:
            return "Task_Competed";
        default:
            return "";
    }
}

void WalkTo(int npcId) {
    if (const Handle<SceneBuilder> town = SceneBuilder::Current()) {
        town->GoToAccepteTask(npcId);
    }
}

// A task taken where the player stands walks nowhere on acceptance (its move_npc names nobody);
// once taken, a tap on one that asks for a stage still leads to the mine gate.
int WalkOfAccepted(const TaskData& task) {
    // Needs a row, which Pursue has checked. A move_npc of -1 becomes 0, the mine gate, if the
    // task has a dungeon, and otherwise stays -1; a move_npc of 5 stays 5.
    const int npc = task.m_taskDesc->m_move_npc;
    return npc < 0 && TaskManager::DungeonOf(task) ? kMineGate : npc;
}

// An accepted task leads to where it is carried out; one not yet accepted, or completed, leads to
// its own NPC and becomes the current task. A rewarded task, or one without a row that is not
// daily, does nothing.
void Pursue(const TaskPtr& task) {
    const TaskDesc* row = task->m_taskDesc;
    if (task->m_iTaskType == eTaskType::Daily) {
        WalkTo(kTaskBoardNpc);
    } else if (row && task->m_eStatus == eTaskStatus::Accepted) {
        WalkTo(WalkOfAccepted(*task));
        TaskManager::Instance().SetMoveToFB(*task);
    } else if (row && task->m_eStatus != eTaskStatus::Rewarded) {
        WalkTo(row->m_task_npc);
        BattleData::Instance().m_taskDateCurrent = task;
    }
}

}  // namespace

void TaskTemplate::Init() {
    m_imgTip = GetChild<Image>("Img_Tip");
    m_txtTitle = GetChild<Text>("Txt_Title");
    m_txtDesc = GetChild<Text>("Txt_Desc");
    m_imgEffect = GetChild<Image>("Img_Effect");
    // Set once: the handler reads the members at the time of the tap, so a later SetData changes
    // what the tap does without a new handler.
    OnClickWithSound("", [this] { OnBtnClick(); });
}

void TaskTemplate::SetData(TaskPtr taskData, TaskList& list) {
    m_list = &list;
    // The parameter is empty after this move, so the lines below read the member.
    m_taskData = std::move(taskData);
    m_imgEffect->SetEnabled(false);
    m_txtTitle->SetText(TitleOf(*m_taskData));
    m_txtDesc->SetText(DescriptionOf(*m_taskData));
    UIHelper::SetImage(m_imgTip, "Atlas_Icon", IconOf(m_taskData->m_eStatus));
}

void TaskTemplate::OnBtnClick() {
    m_list->Highlight(*m_imgEffect);
    Pursue(m_taskData);
}

TaskList::TaskList(BattleView& hud, MenuButtons& menu)
    : HudPart(hud), m_menu(menu), m_scrollTask(GetChild<ScrollView>("Top_Left/ScrollViewTask")) {
    m_listTaskUI.Init(hud, "Top_Left/ScrollViewTask/List/Btn_Task");
    // Asked once, at construction: a list built outside the town never hears of UpdateTask.
    if (InTown()) {
        hud.On(LogicEventType::UpdateTask, [this] { UpateTask(); });
    }
}

void TaskList::UpateTask() {
    const std::vector<TaskPtr>& tasks = TaskManager::Instance().ListCurrentTask();
    m_scrollTask->GetNode().SetActive(!tasks.empty());
    m_listTaskUI.Fill(tasks, [this](TaskTemplate& cell, const TaskPtr& task) {
        cell.SetData(task, *this);
        // While the entry that offers the daily tasks is listed, their button is hidden. Only
        // AcceptDailyTasks shows it again from this class.
        if (task->m_iTaskType == eTaskType::Daily) {
            m_menu.ShowDailyTaskButton(false);
        }
    });
    // An empty list would get a height of 92 * 0 - 6 = -6, so it is only hidden.
    if (!tasks.empty()) {
        FitScrolling(tasks.size());
    }
}

// The list scrolls only when its cells do not all fit the view, which holds three.
void TaskList::FitScrolling(size_t count) {
    // The last cell has no gap after it: three cells take 92 * 3 - 6 = 270, four take 362.
    const float height = kCellPitch * static_cast<float>(count) - kCellGap;
    const bool scrolls = height > m_scrollTask->GetNode().Size().y;
    m_rectListTask->SetHeight(height);
    if (!scrolls) {
        // The player may have scrolled before the list shrank, and could not scroll back once
        // scrolling is off.
        m_scrollTask->SetVerticalPosition(1);
    }
    m_scrollTask->SetVertical(scrolls);
}

void TaskList::Highlight(Image& effect) {
    // The old effect goes off before the new one comes on: when the same cell is tapped twice both
    // are one image, and the other order would leave it dark.
    SetCurrentTaskEffect(false);
    effect.SetEnabled(true);
    m_imgCurrentTaskEffect = effect;
}

void TaskList::SetCurrentTaskEffect(bool bInit) {
    // The choice of task is reset only along with a highlight: when none is held, BattleData stays
    // as it is even with `bInit`.
    if (!m_imgCurrentTaskEffect) {
        return;
    }
    if (bInit) {
        BattleData::Instance().m_iEnterFBType = {};
        BattleData::Instance().m_taskDateCurrent = nullptr;
    }
    m_imgCurrentTaskEffect->SetEnabled(false);
    m_imgCurrentTaskEffect = nullptr;
}

void TaskList::AcceptDailyTasks() {
    // The entry has to go as well, since with it still listed the next UpateTask would hide the
    // button again.
    TaskManager::Instance().DeletDailyTask();
    NetLogic<PlayerNetLogic>().ReqDailyTask();
    m_menu.ShowDailyTaskButton(true);
}

}  // namespace lodestep
