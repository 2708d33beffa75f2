/*
 * Draws the daily tasks and their three award boxes from what DailyTaskManager holds, and keeps no
 * list of its own. Showing the screen or hearing UpdateDailyTask leads to UpdateTask, which
 * redraws the boxes and then the rows. A press only sends a request, so nothing on the screen
 * changes until the next event. Two pictures double as state: a row's m_imgBgGetAward and a box's
 * m_imgFinish are set by a redraw and read back by the click handlers.
 */
#include "screens/social/tasks/DailyTaskView.h"

#include "content/AudioManager.h"
#include "content/tables/DataManager.h"
#include "content/tables/progress/DailyTaskDesc.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/text/Text.h"
#include "net/NetLogicManager.h"
#include "services/logic/PlayerNetLogic.h"
#include "ui/PopUIManager.h"

namespace lodestep {

namespace {

constexpr size_t kRowsInView = 3;
// Row height with the gap below it. The last row needs no gap, so four tasks make a list of 97 * 4
// - 10 = 378.
constexpr float kRowPitch = 97;
constexpr float kRowGap = 10;

// A share of a whole that may be missing or zero: 0 then.
float Share(int part, int whole) {
    // The casts come before the division, since whole numbers would give 0 for 3 of 10 instead of
    // 0.3. The result is not capped: 12 of 10 gives 1.2.
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

// Read afresh at each use, so that a redraw picks the award rows of the level held at that moment.
int TaskLevel() {
    return DailyTaskManager::Instance().m_iTaskLv;
}

}  // namespace

void DailyTaskView::TaskTemplate::Init() {
    m_imgBgGetAward = GetChild<Image>("Img_BgGetAward");
    m_imgProgress = GetChild<Image>("Img_Progress");
    m_txtProgress = GetChild<Text>("Txt_Progress");
    m_txtTitle = GetChild<Text>("Txt_Title");
    m_txtAwardTitle = GetChild<Text>("Txt_AwardTitle");
    // Both amounts are called Txt_Num, so the parent in the path tells gold from experience.
    m_txtGoldNum = GetChild<Text>("Img_AwardBg1/Txt_Num");
    m_txtExpNum = GetChild<Text>("Img_AwardBg2/Txt_Num");
    m_btnGetAward = OnClickWithSound("Btn_GetAward", [this] { OnBtnClick(); });
    m_txtDisFinish = GetChild<Text>("Btn_GetAward/Txt_DisFinish");
    m_txtGetAward = GetChild<Text>("Btn_GetAward/Txt_GetAward");
    m_imgFinishTip = GetChild<Image>("Img_FinishTip");
}

// A task without a row shows its progress against nothing and no award.
void DailyTaskView::TaskTemplate::SetData(const DailyTaskData& data) {
    m_id = data.m_id;
    // Completed means that the award is waiting; once it is taken the status is Rewarded, and the
    // row is no longer ready.
    const bool isReady = data.m_eStatus == eTaskStatus::Completed;
    m_imgBgGetAward->SetEnabled(isReady);

    const DailyTaskDesc* row = data.m_taskDesc;
    const int needed = row ? row->m_cond_count : 0;
    m_imgProgress->SetFillAmount(Share(data.m_iProgress, needed));
    m_txtProgress->SetText(row ? fmt::format("{}/{}", data.m_iProgress, needed) : "");
    m_txtTitle->SetText(row ? row->m_task_desc : "");
    m_txtAwardTitle->SetText(row ? row->m_task_desc : "");

    // The award hangs on the task's group and the current level, so it can be missing even where
    // the task has its row.
    const DailyTaskAwardDesc* award =
        row ? DataManager::Instance().DailyTaskAwardContainer().GetAwardDesc(row->m_task_group,
                                                                             TaskLevel())
            : nullptr;
    m_txtGoldNum->SetText(award ? std::to_string(award->m_gold) : "");
    m_txtExpNum->SetText(award ? std::to_string(award->m_exp) : "");

    // A rewarded task shows the finish tip in place of the button. A completed one has a button
    // that can be pressed, and in any other status the button stays visible but dead, with the
    // other caption.
    const bool isRewarded = data.m_eStatus == eTaskStatus::Rewarded;
    m_imgFinishTip->GetNode().SetActive(isRewarded);
    m_btnGetAward->GetNode().SetActive(!isRewarded);
    m_btnGetAward->SetInteractable(isReady);
    m_txtGetAward->GetNode().SetActive(isReady);
    m_txtDisFinish->GetNode().SetActive(!isReady);
}

void DailyTaskView::TaskTemplate::OnBtnClick() {
    // Enabled by SetData for a completed task only, so this is the check that the award can be
    // claimed.
    if (m_imgBgGetAward->Enabled()) {
        NetLogic<PlayerNetLogic>().RequestGetDailyTaskAward(m_id);
    }
}

void DailyTaskView::Init() {
    m_StackMode = StackMode::Overlay;
    OnPress("Img_Hide", [this] { Hide(); });
    OnClickWithSound("Img_Centre/Btn_Close", [this] { Hide(); });
    m_imgProgress = GetChild<Image>("Img_Centre/Img_Progress");
    // Boxes count from 1 in the node names and in OnBtnBoxClick, but from 0 in m_listBox: i = 0
    // binds Btn_Box1 to OnBtnBoxClick(1).
    for (int i = 0; i < static_cast<int>(m_listBox.size()); ++i) {
        const std::string path = fmt::format("Img_Centre/Btn_Box{}", i + 1);
        OnClick(path, [this, i] { OnBtnBoxClick(i + 1); });
        m_listBox[static_cast<size_t>(i)] = {GetChild<Image>(path + "/Image"),
                                             GetChild<Text>(path + "/Text")};
    }
    m_ScrollView = GetChild<ScrollView>("Img_Centre/ScrollView");
    m_listTaskTemplate.Init(*this, "Img_Centre/ScrollView/List/TaskTemplate");
    AddLogicEventListener(LogicEventType::UpdateDailyTask);
}

void DailyTaskView::UpdateTask() {
    UpdateBoxAward();
    const std::vector<DailyTaskData>& tasks = DailyTaskManager::Instance().ListCurrentTask();
    m_listTaskTemplate.Fill(tasks, &TaskTemplate::SetData);
    const bool scrolls = tasks.size() > kRowsInView;
    m_ScrollView->SetVertical(scrolls);
    if (scrolls) {
        // The height is needed only for scrolling, so a list of three or fewer rows leaves it
        // alone.
        GetChild("Img_Centre/ScrollView/List")
            ->SetHeight(kRowPitch * static_cast<float>(tasks.size()) - kRowGap);
    } else {
        // A list that shrank while scrolled down would otherwise stay out of reach.
        m_ScrollView->SetVerticalPosition(1);
    }
}

// A box without a row at this level shows no numbers; the bar then stays empty.
void DailyTaskView::UpdateBoxAward() {
    const DailyTaskManager& store = DailyTaskManager::Instance();
    const auto rows =
        DataManager::Instance().DailyTaskAccumelateContainer().GetAwardList(TaskLevel());
    // The last box's count is the full length of the bar. With counts of 3, 6 and 9 the boxes read
    // 3/9, 6/9 and 9/9.
    const int total = rows.back() ? rows.back()->m_task_count : 0;
    for (size_t i = 0; i < m_listBox.size(); ++i) {
        m_listBox[i].m_text->SetText(
            rows[i] && rows.back() ? fmt::format("{}/{}", rows[i]->m_task_count, total) : "");
        // Box numbers are bit numbers, so bit 0 is not looked at: a mask of 6 marks boxes 1 and 2
        // as taken.
        m_listBox[i].m_imgFinish->GetNode().SetActive((store.m_iAwardMask & (1 << (i + 1))) != 0);
    }
    m_imgProgress->SetFillAmount(Share(store.m_iRewardedNum, total));
}

void DailyTaskView::OnBtnBoxClick(int index) {
    // The mark was set from the award mask by the last redraw, so a box already taken does
    // nothing.
    if (m_listBox[static_cast<size_t>(index - 1)].m_imgFinish->GetNode().Active()) {
        return;
    }
    const DailyTaskAccumelateDesc* row =
        DataManager::Instance().DailyTaskAccumelateContainer().GetAwardDesc(index, TaskLevel());
    if (!row) {
        return;
    }
    // Enough tasks are handed in, so the award is asked for; otherwise the press only previews
    // what the box holds.
    if (DailyTaskManager::Instance().m_iRewardedNum >= row->m_task_count) {
        DailyTaskManager::Instance().ReqGetAccumelateAward(index);
        return;
    }
    PopUIManager::PropList props;
    for (const auto& [id, count] : row->m_dicProp) {
        props.push_back({id, count});
    }
    PopUIManager::Instance().ShowAward("确认", {}, std::move(props), "奖励");
}

}  // namespace lodestep
