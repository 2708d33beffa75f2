/*
 * Shows the player's props as a grid of reusable cells, with one tip shared between them. Opening
 * the bag or changing tab refills the cells from the account's lists. Each filled cell keeps a
 * pointer to its prop's table row, and a click hands that row to ShowTip. The view remembers which
 * cell the tip belongs to, so that the press test in Update can tell that cell from the rest of
 * the interface.
 */
#include "screens/progression/bag/PackView.h"

#include "content/AudioManager.h"
#include "content/tables/DataManager.h"
#include "content/tables/goods/PropDesc.h"
#include "core/GamePlayer.h"
#include "engine/input/Input.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetTree.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/layout/SizeFitter.h"
#include "engine/widgets/pointer/HitTest.h"
#include "engine/widgets/text/Text.h"
#include "net/account/GameChar.h"

namespace lodestep {
namespace {

constexpr size_t kFirstCells = 36;
constexpr size_t kCellsARow = 6;
// Matches the 36 first cells: six rows of 96 less the gap after the last, 6 * 96 - 12 = 564.
constexpr float kFullHeight = 564;
constexpr float kRowPitch = 96;
constexpr float kRowGap = 12;
// The tip's name and kind lines and its margins around the description.
constexpr float kTipFrame = 92;
constexpr Vector2 kTipOffset{-210, 40};

using Template = PackView::Template;

// Returns a reference, so a type the player has no entry for needs the static empty list; a local
// one would be gone on return.
const std::vector<CPropInfo>& PropsOf(PackView::Tab tab) {
    static const std::vector<CPropInfo> kNone;
    const GameChar& account = *GamePlayer::Instance();
    if (tab == PackView::Tab::All) {
        return account.ListProp();
    }
    const ePropType type = tab == PackView::Tab::Gem ? ePropType::Gem : ePropType::Stuff;
    const auto found = account.DicTypeProp().find(type);
    return found != account.DicTypeProp().end() ? found->second : kNone;
}

}  // namespace

void PackView::Init() {
    m_StackMode = StackMode::Overlay;
    NeedUpdate = true;
    OnPress("Img_Hide", [this] { Hide(); });
    OnClickWithSound("Image/Btn_Return", [this] { Hide(); });
    for (const auto& [tabOfToggle, path] :
         {std::pair{Tab::All, "Image/Tog_All"}, std::pair{Tab::Stuff, "Image/Tog_Stuff"},
          std::pair{Tab::Gem, "Image/Tog_Gem"}}) {
        m_tabs.Add(*this, path, [this, tab = tabOfToggle] {
            // Choosing the tab already shown does nothing, which keeps its scroll position.
            if (tab != m_togCurrent) {
                m_togCurrent = tab;
                UpdateItemList(tab);
            }
        });
    }
    m_listItem.Init(*this, "Image/ScrollView/List/Img_Item", kFirstCells);
    m_rectTip = GetChild("Image/Img_Tip");
    UpdateItemList(Tab::All);
}

// The tip goes first, since refilling may put another prop into the cell it describes. The tab
// chosen last stays chosen.
void PackView::OnShow() {
    HideTip();
    UpdateItemList(m_togCurrent);
}

void PackView::UpdateItemList(Tab tab) {
    GetChild<ScrollView>("Image/ScrollView")->SetVerticalPosition(1);
    const std::vector<CPropInfo>& props = PropsOf(tab);
    m_listItem.Reserve(props.size());
    // Walks the cells rather than the props, so those left over from a longer list are blanked: 10
    // props in 36 cells leave 26 empty squares. Reserve must have made at least as many cells as
    // there are props.
    for (size_t i = 0; Template * cell : m_listItem) {
        cell->Show();
        if (i < props.size()) {
            cell->SetData(props[i]);
        } else {
            cell->SetDisenable();
        }
        ++i;
    }
    // Rounds up to whole rows: 40 props take 7 rows, and the list becomes 7 * 96 - 12 = 660 high.
    // Up to 36 props the height stays at 564.
    const size_t rows = (props.size() + kCellsARow - 1) / kCellsARow;
    GetChild("Image/ScrollView/List")
        ->SetHeight(props.size() <= kFirstCells ? kFullHeight
                                                : static_cast<float>(rows) * kRowPitch - kRowGap);
}

void PackView::Update() {
    if (Input::MousePressed()) {
        IsClickUI();
    }
}

// A press on the cell whose tip is shown keeps it; a press on other interface hides it, unless
// it lands on the tip itself.
void PackView::IsClickUI() {
    if (!m_rectTip->Active()) {
        return;
    }
    const std::vector<Handle<Graphic>> hits = GraphicsAt(Input::MousePosition());
    // The current cell counts at any depth among the hits, as its own icon or text may lie above
    // it. The tip, in contrast, has to be the topmost hit.
    for (const Handle<Graphic>& hit : hits) {
        if (m_btnCurrent && &hit->GetNode() == &*m_btnCurrent) {
            return;
        }
    }
    // A press that hits no graphic at all leaves the tip open.
    if (!hits.empty() && &hits.front()->GetNode() != &*m_rectTip) {
        HideTip();
    }
}

// Both are cleared together: m_btnCurrent names a cell only while the tip is up.
void PackView::HideTip() {
    m_rectTip->SetActive(false);
    m_btnCurrent = nullptr;
}

void PackView::ShowTip(const Template& cell, const PropDesc& desc) {
    AudioManager::Instance().Play2DSound("click");
    m_btnCurrent = cell.GetNode();
    m_rectTip->SetActive(true);
    GetChild<Text>("Image/Img_Tip/Txt_Name")->SetText(desc.m_name);
    if (desc.m_type == ePropType::Gem || desc.m_type == ePropType::Stuff) {
        GetChild<Text>("Image/Img_Tip/Txt_Type")
            ->SetText(desc.m_type == ePropType::Gem ? "宝石" : "材料");
    }
    const Handle<Text> text = GetChild<Text>("Image/Img_Tip/Txt_Desc");
    text->SetText(desc.m_desc);
    // The text has to be fitted before its height is read below; otherwise the tip would be sized
    // for the previous description. A text 60 high gives a tip of 152.
    if (const Handle<SizeFitter> fitter = text->GetNode().GetComponent<SizeFitter>()) {
        fitter->Fit();
    }
    m_rectTip->SetHeight(text->GetNode().Size().y + kTipFrame);
    const Vector3 at = cell.GetNode().Position();
    // Cell and tip have different parents, so the cell's position is converted to the space of the
    // tip's parent before the offset is added: (300, 100) puts the tip at (90, 140).
    const Vector2 local = ScreenToLocal(*m_rectTip->Parent(), {at.x, at.y});
    m_rectTip->SetLocalPosition({local.x + kTipOffset.x, local.y + kTipOffset.y, 0});
}

void Template::Init() {
    OnClick("", [this] { OnClickBtn(); });
}

void Template::SetData(const CPropInfo& info) {
    if (info.m_iPropCount <= 0) {
        return;
    }
    GetNode().GetComponent<Button>()->SetInteractable(true);
    GetChild("Node")->SetActive(true);
    // Points into the table, without a copy. It is null for an unknown id; the icon is then
    // switched off and a click shows no tip.
    m_desc = DataManager::Instance().PropContainer().GetPropDescById(info.m_iPropID);
    // A reused cell must not go on showing the icon of the prop that it showed before.
    const Handle<Image> icon = GetChild<Image>("Node/Img_Icon");
    icon->SetEnabled(m_desc && UIHelper::SetImage(icon, "Prop", m_desc->m_res));
    GetChild<Text>("Node/Text")->SetText(std::to_string(info.m_iPropCount));
}

// m_desc keeps the earlier row; it is the disabled button that stops an empty cell from showing
// its tip.
void Template::SetDisenable() {
    GetNode().GetComponent<Button>()->SetInteractable(false);
    GetChild("Node")->SetActive(false);
}

void Template::OnClickBtn() {
    if (m_desc) {
        Owner<PackView>().ShowTip(*this, *m_desc);
    }
}

}  // namespace lodestep
