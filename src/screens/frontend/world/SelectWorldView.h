// The world map: the chapters with their stages and star rewards, and the elite and chieftain
// stages.
#pragma once

#include "screens/frontend/world/WorldCells.h"
#include "ui/IView.h"
#include "ui/widgets/CellList.h"
#include "ui/widgets/Tabs.h"

namespace lodestep {

class StarRewardPanel;

class SelectWorldView final : public IView {
public:
    static constexpr ViewId kId = ViewId::SelectWorldView;

    void OpenChapter(int chapterID, const std::string& title);

    EscapeState OnEscape() override { return HideOnEscape(); }
    // Return opens the furthest chapter open to the player, then its furthest open stage.
    bool OnConfirmKey(Key key) override;

private:
    static constexpr int kChapterCount = 3;

    void Init() override;
    void OnShow() override;

    void OnTogleSelect(eSceneType tab);
    void SetWorldBtnDate();
    void ShowChapters();
    void ShowRunsLeft();
    void OnBtnWorldClick(int chapterID);
    void FitStrip(std::string_view path, size_t cellCount);
    void CloseStrip();
    void OnBtnCloseClick();
    void OnBtnReturnClick();
    void OnAddCountNumClick();

    Tabs m_tabs{"Txt_Select", "Txt_Diselect"};
    std::array<Handle<WorldBtn>, kChapterCount> m_chapters;
    CellList<SelectPointBtn> m_points;
    CellList<TemplatePointBoss> m_bosses;
    Handle<StarRewardPanel> m_rewards;
    Handle<Node> m_objStrip;
    Handle<Node> m_btnClose;

    eSceneType m_iTog = eSceneType::Common;
    int m_iClickChapterID = 1;
};

}  // namespace lodestep
