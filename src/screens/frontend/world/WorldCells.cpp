/*
 * Draws the world map's cells from catalog entries and passes their clicks on. SetData fills the
 * child nodes and keeps what the click will need, so it has to run before a cell is used. A
 * chapter button calls its owning view directly, while stage and chieftain cells send a logic
 * event to another view.
 */
#include "screens/frontend/world/WorldCells.h"

#include <fmt/format.h>

#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Text.h"
#include "screens/frontend/world/SelectWorldView.h"
#include "ui/GUIManager.h"

namespace lodestep {

namespace {

constexpr int kEliteAwardSlots = 2;
constexpr int kBossAwardSlots = 4;

std::string LevelLimit(int level) {
    return fmt::format("等级达到{}", level);
}

void ShowText(Handle<Text> label, bool isShown, const std::string& text) {
    label->GetNode().SetActive(isShown);
    label->SetText(text);
}

// A row without art leaves the picture empty, rather than a blank sheet or the art of the cell
// that this one was copied from.
void ShowPicture(Handle<Image> image, const std::string& sprite) {
    if (sprite.empty()) {
        image->SetSprite(nullptr);
    } else {
        UIHelper::SetImage(image, "Point_Icon", sprite);
    }
    // Goes by the sprite actually present, so a name that leaves the image without one hides the
    // picture too.
    image->SetEnabled(image->GetSprite() != nullptr);
}

}  // namespace

void WorldBtn::Init() {
    m_button = OnClickWithSound("", [this] { OnBtnClick(); });
}

// Leaves m_iWorldId alone; that has to be set separately, since the click passes it to
// OpenChapter.
void WorldBtn::SetData(const ChapterEntry& chapter) {
    m_bIsOpen = chapter.m_isOpen;
    m_button->SetInteractable(m_bIsOpen);
    ShowText(GetChild<Text>("Txt_Star"), chapter.m_isOpen,
             fmt::format("{}/{}", chapter.m_stars, chapter.m_starTotal));
    // A chapter without stages shows neither, nor their plate.
    const bool hasStages = chapter.m_starTotal > 0;
    ShowText(GetChild<Text>("Txt_Limit"), !chapter.m_isOpen && hasStages,
             LevelLimit(chapter.m_level));
    GetChild("Img_Plate")->SetActive(chapter.m_isOpen || hasStages);
    GetChild("Img_Task")->SetActive(chapter.m_hasTask);
}

void WorldBtn::OnBtnClick() {
    if (!m_bIsOpen) {
        return;
    }
    // ChapterEntry carries no name, so the title is read back from the button's own label.
    Owner<SelectWorldView>().OpenChapter(m_iWorldId,
                                         GetChild<Text>("Img_Normal/Txt_Normal")->GetText());
}

void SelectPointBtn::Init() {
    m_button = OnClick("", [this] { OnBtnClick(); });
    m_awards.Init(*this, "Node/Node_Prop/Img_Award", kEliteAwardSlots);
}

void SelectPointBtn::SetData(const StageEntry& stage) {
    // The whole entry is copied because IsOpen and the click read it after the caller's list may
    // be gone.
    m_stage = stage;
    GetChild<Text>("Node/Img_Diselect/Txt_Select")->SetText(std::to_string(stage.m_iIndex));
    GetChild<Text>("Node/Txt_Title")->SetText(stage.m_name);
    GetChild("Node/Img_Task")->SetActive(stage.m_hasTask);
    ShowPicture(GetChild<Image>("Node/Img_Icon"), stage.m_sprite);

    const bool isElite = stage.m_kind == eSceneType::Elite;
    // For a main stage the test stops at isElite, so the award slots are not touched and stay
    // hidden with their node.
    GetChild("Node/Node_Prop")->SetActive(isElite && m_awards.Show(stage.m_awards));
    GetChild("Node/Node_Star")->SetActive(!isElite);
    for (size_t star = 0; star < stage.m_stars.size(); ++star) {
        GetChild(fmt::format("Node/Node_Star/Img_Star{}", star + 1))
            ->SetActive(stage.m_isOpen && stage.m_stars[star]);
    }

    m_button->SetInteractable(stage.m_isOpen);
    UIHelper::UseGreyToImage(GetChild("Node"), !stage.m_isOpen);
    GetChild("Img_Limit")->SetActive(!stage.m_isOpen);
    GetChild<Text>("Img_Limit/Txt_Limit")->SetText(LevelLimit(stage.m_level));
}

// Sends without checking that the stage is open, so code that calls it directly should ask IsOpen
// first. The last value tells whether the first star is earned; for elite stages it is false, as
// the catalog gives them no stars.
void SelectPointBtn::OnBtnClick() {
    SendLogicEventForce(
        ViewId::GameOverView, LogicEventType::SelectCheckPoint,
        {m_stage.m_iChapterId, m_stage.m_kind, m_stage.m_iIndex, m_stage.m_stars[0]});
}

void TemplatePointBoss::Init() {
    m_button = OnClick("", [this] { OnBtnClick(); });
    m_awards.Init(*this, "Node_Prop/Img_Award", kBossAwardSlots);
}

void TemplatePointBoss::SetData(const StageEntry& stage) {
    m_iIndex = stage.m_iIndex;
    const Handle<Image> head = GetChild<Image>("Image");
    ShowPicture(head, stage.m_sprite);
    // A closed chieftain appears as a black silhouette, with the level limit in place of its name;
    // its awards are shown either way.
    head->SetColor(stage.m_isOpen ? colors::kWhite : colors::kBlack);
    m_button->SetInteractable(stage.m_isOpen);
    ShowText(GetChild<Text>("Txt_Title"), stage.m_isOpen, stage.m_name);
    ShowText(GetChild<Text>("Txt_Limit"), !stage.m_isOpen, LevelLimit(stage.m_level));
    GetChild("Img_Task")->SetActive(stage.m_hasTask);
    m_awards.Show(stage.m_awards);
}

void TemplatePointBoss::OnBtnClick() {
    SendLogicEventForce(ViewId::TeamView, LogicEventType::OrganizeTeam,
                        {eSceneType::Chieftain, m_iIndex});
}

}  // namespace lodestep
