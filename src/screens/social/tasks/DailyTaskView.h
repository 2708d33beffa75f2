// The day's daily tasks with their progress and awards, and the bar of handed-in tasks with the
// three boxes that it opens.
#pragma once

#include <array>

#include "services/stores/DailyTaskManager.h"
#include "ui/IGroup.h"
#include "ui/IView.h"
#include "ui/widgets/CellList.h"

namespace lodestep {

class Button;
class Image;
class ScrollView;
class Text;

// Rows and boxes are filled anew from the store on each redraw.
class DailyTaskView final : public IView {
public:
    static constexpr ViewId kId = ViewId::DailyTaskView;

    // One task's row.
    class TaskTemplate final : public IGroup {
    public:
        // Sets every widget of the row, so a row can be used again for another task without traces
        // of the last one.
        void SetData(const DailyTaskData& data);

    private:
        void Init() override;
        void OnBtnClick();

        Handle<Image> m_imgBgGetAward;
        Handle<Image> m_imgProgress;
        Handle<Text> m_txtProgress;
        Handle<Text> m_txtTitle;
        Handle<Text> m_txtAwardTitle;
        Handle<Text> m_txtGoldNum;
        Handle<Text> m_txtExpNum;
        Handle<Button> m_btnGetAward;
        Handle<Text> m_txtDisFinish;
        Handle<Text> m_txtGetAward;
        Handle<Image> m_imgFinishTip;
        // The task last drawn here, sent when its award is claimed.
        int m_id = 0;
    };

    // The package is not looked at, because Init listens for a single event type. Another listener
    // would need a check here.
    void OnReceiveLogicEvent(const EventPackage&) override { UpdateTask(); }
    EscapeState OnEscape() override { return HideOnEscape(); }

private:
    struct Box {
        // Active once the box's award is taken; OnBtnBoxClick relies on it.
        Handle<Image> m_imgFinish;
        Handle<Text> m_text;
    };

    void Init() override;
    void OnShow() override { UpdateTask(); }
    void UpdateTask();
    void UpdateBoxAward();
    // The index runs from 1 to 3, one above the place in m_listBox.
    void OnBtnBoxClick(int index);

    // The bar of the whole screen, not the one that each row has under the same name.
    Handle<Image> m_imgProgress;
    std::array<Box, 3> m_listBox;
    Handle<ScrollView> m_ScrollView;
    CellList<TaskTemplate> m_listTaskTemplate;
};

}  // namespace lodestep
