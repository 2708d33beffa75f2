/*
 * Lets the player pick a chapter on the world map and a stage from a strip, with tabs for main,
 * elite and chieftain stages. A tab ends in SetWorldBtnDate, which either shows the chapters with
 * the strip closed or opens the strip at once with the runs left today. Both ways of opening it
 * meet in OnBtnWorldClick, which fetches the stages, fills the matching strip and fits its width.
 * The current tab and the last chapter clicked are the state these steps share.
 */
#include "screens/frontend/world/SelectWorldView.h"

#include <fmt/format.h>

#include "content/AudioManager.h"
#include "content/tables/DataManager.h"
#include "content/tables/settings/GlobalDesc.h"
#include "core/CommonDefine.h"
#include "core/GamePlayer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/text/Text.h"
#include "net/account/GameChar.h"
#include "presentation/BattleData.h"
#include "screens/frontend/world/StarRewardPanel.h"
#include "ui/PopUIManager.h"

namespace lodestep {

namespace {

constexpr std::string_view kPointStrip = "Img_SelectPoint/ScrollView";
constexpr std::string_view kBossStrip = "Img_SelectPoint/ScrollViewBoss";
constexpr float kCellGap = 50;
constexpr float kWidestStrip = 1200;

// The indices follow the order in which Init adds the tabs, so the two must change together. Any
// type other than Elite and Chieftain leads to the main tab.
int TabIndex(eSceneType tab) {
    return tab == eSceneType::Elite ? 1 : tab == eSceneType::Chieftain ? 2 : 0;
}

}  // namespace

void SelectWorldView::Init() {
    m_StackMode = StackMode::Overlay;
    m_tabs.Add(*this, "Img_Tog/Tog_Main", [this] { OnTogleSelect(eSceneType::Common); });
    m_tabs.Add(*this, "Img_Tog/Tog_Elite", [this] { OnTogleSelect(eSceneType::Elite); });
    m_tabs.Add(*this, "Img_Tog/Tog_Boss", [this] { OnTogleSelect(eSceneType::Chieftain); });
    // Chapter ids start at 1 and double as the suffix of the node names, here and for the roads in
    // ShowChapters.
    for (int chapter = 1; Handle<WorldBtn> & cell : m_chapters) {
        cell = CreateGroup<WorldBtn>(fmt::format("Btn_World{}", chapter));
        cell->m_iWorldId = chapter++;
    }
    m_points.Init(*this, "Img_SelectPoint/ScrollView/List/Btn_Point");
    m_bosses.Init(*this, "Img_SelectPoint/ScrollViewBoss/List/Btn_Point");
    m_rewards = CreateGroup<StarRewardPanel>("Img_Award");
    m_objStrip = GetChild("Img_SelectPoint");
    m_btnClose = GetChild("Btn_Close");

    OnClick("Btn_Close", [this] { OnBtnCloseClick(); });
    OnClickWithSound("Btn_Return", [this] { OnBtnReturnClick(); });
    OnClick("Img_SelectPoint/Img_CountNum/Btn_Add", [this] { OnAddCountNumClick(); });

    // Moves the close button clear of the screen's unsafe left edge. A margin of 80 at a screen
    // scale of 2 makes 40 layout units. It is added to the present position, so it belongs in
    // Init; repeated at each opening, it would push the button further every time.
    const float inset = CommonDefine::SCREEN_SAFT_AREA_MINX / BattleData::Instance().m_fScreenScale;
    m_btnClose->SetAnchoredPosition(m_btnClose->AnchoredPosition() + Vector2(inset, 0));
}

void SelectWorldView::OnShow() {
    CloseStrip();
    // The exchange takes the requested type and leaves the default value behind, so a request to
    // open on a certain tab serves one opening only.
    m_tabs.Select(TabIndex(std::exchange(BattleData::Instance().m_iEnterFBType, {})));
}

void SelectWorldView::OnTogleSelect(eSceneType tab) {
    // Must be set first, as everything that SetWorldBtnDate calls reads the tab from here.
    m_iTog = tab;
    SetWorldBtnDate();
}

void SelectWorldView::SetWorldBtnDate() {
    const bool isMain = m_iTog == eSceneType::Common;
    GetChild("Img_SelectPoint/Img_Bg")->SetActive(isMain);
    GetChild("Img_SelectPoint/Img_CountNum")->SetActive(!isMain);
    if (isMain) {
        CloseStrip();
        ShowChapters();
    } else {
        ShowRunsLeft();
        // These tabs have no chapter to pick first, so the strip opens directly with the last
        // chapter id, which is 1 again after OnBtnCloseClick.
        OnBtnWorldClick(m_iClickChapterID);
    }
}

void SelectWorldView::ShowChapters() {
    for (const Handle<WorldBtn>& cell : m_chapters) {
        const ChapterEntry chapter = StageCatalog::Chapter(cell->m_iWorldId);
        cell->SetData(chapter);
        // The road of a chapter appears together with its being open.
        GetChild(fmt::format("Rold_{}", cell->m_iWorldId))->SetActive(chapter.m_isOpen);
    }
}

void SelectWorldView::ShowRunsLeft() {
    const GlobalDescContianer& globals = DataManager::Instance().GlobalDescContainer();
    const GameChar& account = *GamePlayer::Instance();
    const bool isElite = m_iTog == eSceneType::Elite;
    const int perDay = isElite ? globals.GetEliteCountNum() : globals.GetChieftainCountNum();
    const int used = isElite ? account.EliteUsedCount() : account.ChieftainUsedCount();
    // Shows what is left before the daily total: 3 a day with 1 used reads 2/3.
    GetChild<Text>("Img_SelectPoint/Img_CountNum/Txt_Num")
        ->SetText(fmt::format("{}/{}", perDay - used, perDay));
}

void SelectWorldView::OpenChapter(int chapterID, const std::string& title) {
    // Title and background are set here and not in OnBtnWorldClick because both belong to Img_Bg,
    // which SetWorldBtnDate hides outside the main tab.
    OnBtnWorldClick(chapterID);
    GetChild<Text>("Img_SelectPoint/Img_Bg/Img_TitleBg/Txt_Title")->SetText(title);
    UIHelper::SetImage(GetChild<Image>("Img_SelectPoint/Img_Bg"), "Point_Icon",
                       fmt::format("world{}_Bg", chapterID));
}

void SelectWorldView::OnBtnWorldClick(int chapterID) {
    AudioManager::Instance().Play2DSound("click");
    m_iClickChapterID = chapterID;
    m_objStrip->SetActive(true);
    if (m_iTog == eSceneType::Common) {
        m_btnClose->SetActive(true);
        // Star rewards go with a main chapter, so the other tabs hide the panel.
        m_rewards->UpdateRewardBox(chapterID);
    } else {
        m_rewards->Hide();
    }

    const std::vector<StageEntry> stages = StageCatalog::Stages(m_iTog, chapterID);
    const bool isBoss = m_iTog == eSceneType::Chieftain;
    // Main and elite stages share one strip and its cells; chieftains have their own, with a
    // different kind of cell.
    GetChild(kPointStrip)->SetActive(!isBoss);
    GetChild(kBossStrip)->SetActive(isBoss);
    if (isBoss) {
        m_bosses.Fill(stages, &TemplatePointBoss::SetData);
    } else {
        m_points.Fill(stages, &SelectPointBtn::SetData);
    }
    // The stage count sets the width, so this has to be called again whenever the strip is
    // refilled.
    FitStrip(isBoss ? kBossStrip : kPointStrip, stages.size());
}

// The window shrinks to a short strip, which thereby stands in the middle of the screen.
void SelectWorldView::FitStrip(std::string_view path, size_t cellCount) {
    const Handle<ScrollView> strip = GetChild<ScrollView>(path);
    Node& list = *strip->Content();
    // Takes the first cell's width for all of them, so the list needs a child even when there are
    // no stages.
    const float pitch = list.Child(0).Size().x + kCellGap;
    // There is a gap between cells but none after the last: four cells of 200 make 250 * 4 - 50 =
    // 950. No cells would give -50, which is raised to 0.
    const float width = std::max(pitch * static_cast<float>(cellCount) - kCellGap, 0.0f);
    list.SetWidth(width);
    // The list keeps its full width while the window stops at 1200; what goes beyond is reached by
    // scrolling.
    strip->GetNode().SetWidth(std::min(width, kWidestStrip));
    // Otherwise the offset scrolled to in a previous chapter would carry over to this one.
    strip->SetHorizontalPosition(0);
}

void SelectWorldView::CloseStrip() {
    m_objStrip->SetActive(false);
    m_btnClose->SetActive(false);
    m_rewards->Hide();
}

bool SelectWorldView::OnConfirmKey(Key key) {
    // The key works on the main tab only; elsewhere it is left unhandled.
    if (key != Key::Return || m_iTog != eSceneType::Common) {
        return false;
    }
    // With the strip closed, Return opens the last open chapter, which the reversed search meets
    // first: with chapters 1 to 4 open it is 4. The key counts as handled even if none is open.
    if (!m_objStrip->Active()) {
        const auto open =
            std::find_if(m_chapters.rbegin(), m_chapters.rend(),
                         [](const Handle<WorldBtn>& cell) { return cell->m_bIsOpen; });
        if (open != m_chapters.rend()) {
            const Handle<WorldBtn>& chapter = *open;
            OpenChapter(chapter->m_iWorldId,
                        chapter->GetChild<Text>("Img_Normal/Txt_Normal")->GetText());
        }
        return true;
    }
    // With the strip open, Return presses the last open stage. The loop runs on to the end and
    // overwrites its find, so of five stages with three open the third wins. Cells that are
    // switched off don't count.
    SelectPointBtn* furthest = nullptr;
    for (SelectPointBtn* stage : m_points) {
        if (stage->Enabled() && stage->IsOpen()) {
            furthest = stage;
        }
    }
    if (furthest) {
        furthest->OnBtnClick();
    }
    return true;
}

void SelectWorldView::OnBtnCloseClick() {
    // Only the chapter is reset here; closing the strip is left to the main tab's own handler.
    m_iClickChapterID = 1;
    m_tabs.Select(TabIndex(eSceneType::Common));
}

void SelectWorldView::OnBtnReturnClick() {
    Hide();
}

void SelectWorldView::OnAddCountNumClick() {
    PopUIManager::Instance().ShowFloat("此功能在未开放!");
}

}  // namespace lodestep
