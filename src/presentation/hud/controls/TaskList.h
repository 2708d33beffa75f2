// The town's list of current tasks. Tapping one highlights it and walks the player to its NPC.
#pragma once

#include <memory>

#include "presentation/hud/HudPart.h"
#include "ui/IGroup.h"
#include "ui/widgets/CellList.h"

namespace lodestep {

class MenuButtons;
class ScrollView;
class TaskList;
struct TaskData;

class TaskTemplate final : public IGroup {
public:
    void SetData(std::shared_ptr<TaskData> taskData, TaskList& list);

private:
    void Init() override;
    void OnBtnClick();

    TaskList* m_list = nullptr;
    Handle<Image> m_imgTip;
    Handle<Text> m_txtTitle;
    Handle<Text> m_txtDesc;
    Handle<Image> m_imgEffect;
    std::shared_ptr<TaskData> m_taskData;
};

class TaskList : HudPart {
public:
    TaskList(BattleView& hud, MenuButtons& menu);

    void Highlight(Image& effect);
    // Takes the highlight away, if there is one, and with `bInit` the choice of task too.
    void SetCurrentTaskEffect(bool bInit);
    // Trades the entry that offers the daily tasks for the tasks and their button.
    void AcceptDailyTasks();

private:
    void UpateTask();
    void FitScrolling(size_t count);

    MenuButtons& m_menu;
    Handle<ScrollView> m_scrollTask;
    Handle<Node> m_rectListTask = GetChild("Top_Left/ScrollViewTask/List");
    CellList<TaskTemplate> m_listTaskUI;
    Handle<Image> m_imgCurrentTaskEffect;
};

}  // namespace lodestep
