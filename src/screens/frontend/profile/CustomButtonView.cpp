/*
 * Lets the player drag the joystick, slide the button cluster and swap the actions of two buttons,
 * working directly on the nodes shown. m_bRevise marks changes not yet saved, and decides whether
 * Return asks first. Saving sends the layout out as an event and stores it; declining puts the
 * nodes back where GetBtnPos last noted them. Init must record the template's positions and icons
 * before it applies a stored layout, because resetting and icon lookup rest on them.
 */
#include "screens/frontend/profile/CustomButtonView.h"

#include <fmt/format.h>

#include "content/AudioManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/pointer/PointerHandler.h"
#include "engine/widgets/text/Text.h"
#include "ui/PopUIManager.h"
#include "ui/widgets/UIClickEvent.h"

namespace lodestep {
namespace {

// The order also numbers the actions: at first slot n carries action n, so index 2, the bomb
// button, agrees with kBombAction.
constexpr std::string_view kSlotPaths[] = {
    "Bottom_Right/Btn_Jump", "Bottom_Right/Btn_AttackBoomrang", "Bottom_Right/Btn_AttackBomb",
    "Bottom_Right/Btn_AttackComm"};
constexpr Color kColorSelect{0.0504183f, 0.9716981f, 0.2840088f, 1};
constexpr Color kColorN{0, 1, 0.9407032f, 1};
// The joystick keeps this far inside its area.
constexpr float kStickInset = 140;

Vector2 LocalXY(const Node& node) {
    const Vector3 at = node.LocalPosition();
    return {at.x, at.y};
}

void Click() {
    AudioManager::Instance().Play2DSound("click");
}

}  // namespace

void CustomButtonView::Init() {
    m_StackMode = StackMode::Overlay;
    m_joystick = GetChild("Joystick_Left/BackGround");
    m_cluster = GetChild("Bottom_Right");
    m_txtBombNum = GetChild("Bottom_Right/Btn_AttackBomb/Txt_Num");
    // The label's place on its own button, used again on whichever button it moves to.
    m_vecTxtBombNumPos = m_txtBombNum->AnchoredPosition();
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto index = static_cast<size_t>(slot);
        m_buttons[index] = GetChild(kSlotPaths[slot]);
        const Handle<Image> icon = GetChild<Image>(fmt::format("{}/Image", kSlotPaths[slot]));
        // Read while each button still has its template icon, which makes the list one of icons by
        // action. After SetBtnPosAndImg the icons could already be swapped.
        m_listSkillImgName[index] = icon->GetSprite() ? icon->GetSprite()->Name() : "";
        OnClick(kSlotPaths[slot], [this, slot] { OnBtnClick(slot); });
    }
    m_vecJoyPos = LocalXY(*m_joystick);
    m_vecSkillInitPos = LocalXY(*m_cluster);

    // OnPress is called for the UIClickEvent it returns. The plain press handler is then replaced
    // by the one that receives the pointer, since a drag needs its id and position.
    const Handle<UIClickEvent> drag = OnPress("Joystick_Left/BackGround", [] {});
    drag->onClickDown = nullptr;
    drag->onClickDownArg = [this](const PointerEvent& pointer) { OnBtnClickDown(pointer); };
    drag->onDraging = [this](const PointerEvent& pointer) { OnBtnDrag(pointer); };
    drag->onClickUp = [this] { OnBtnClickUp(); };

    m_sliderHorizontal = GetChild<Slider>("Slider_Horizontal");
    m_sliderVertical = GetChild<Slider>("Slider_Vertical");
    // Each slider's value is the cluster's anchored coordinate on one axis; the other axis is kept
    // as it is.
    m_sliderHorizontal->m_OnValueChanged.AddListener(*this, [this](float value) {
        m_bRevise = true;
        m_cluster->SetAnchoredPosition({value, m_cluster->AnchoredPosition().y});
    });
    m_sliderVertical->m_OnValueChanged.AddListener(*this, [this](float value) {
        m_bRevise = true;
        m_cluster->SetAnchoredPosition({m_cluster->AnchoredPosition().x, value});
    });
    OnClick("Btn_Save", [this] { OnBtnSaveClick(); });
    OnClick("Btn_Reset", [this] { OnBtnResetClick(); });
    OnClick("Btn_Return", [this] { OnBtnReturnClick(); });

    SetBtnPosAndImg();
    const Vector2 area = GetChild("Joystick_Left")->Size();
    // Limits for the joystick, measured from the middle of its area: an area of 800 by 600 allows
    // x from -260 to 260 and y from -160 to 160. The area must be at least 280 on each axis, as
    // std::clamp in OnBtnDrag needs a lower limit that is not above the upper.
    m_vecJoyMinPos = {kStickInset - area.x / 2, kStickInset - area.y / 2};
    m_vecJoyMaxPos = {area.x / 2 - kStickInset, area.y / 2 - kStickInset};
}

// Notes the positions found on opening, which are what a refusal to save returns to. The 0 sent
// here is answered by the 1 that Close sends.
void CustomButtonView::OnShow() {
    m_bRevise = false;
    SendLogicEvent(LogicEventType::ShowOperateBtn, {0});
    GetBtnPos();
}

// The back key does not ask about unsaved changes, but the HUD's controls come back.
EscapeState CustomButtonView::OnEscape() {
    Close();
    return EscapeState::Hide;
}

// With nothing stored, the nodes and m_listSkill stay as they are. Otherwise icons are looked up
// by action, not by slot: with slots {0, 2, 1, 3}, slot 1 shows the icon of action 2 and also
// takes the bomb count.
void CustomButtonView::SetBtnPosAndImg() {
    const std::optional<ButtonLayout> layout = ButtonLayout::Stored();
    if (!layout) {
        return;
    }
    m_joystick->SetLocalPosition({layout->m_stick, 0});
    m_cluster->SetLocalPosition({layout->m_cluster, 0});
    m_listSkill = layout->m_slots;
    for (int slot = 0; slot < kSlots; ++slot) {
        const int action = m_listSkill[static_cast<size_t>(slot)];
        UIHelper::SetIcon(GetChild<Image>(fmt::format("{}/Image", kSlotPaths[slot])),
                          m_listSkillImgName[static_cast<size_t>(action)]);
        if (action == kBombAction) {
            PutBombLabel(slot);
        }
    }
}

void CustomButtonView::PutBombLabel(int slot) {
    m_txtBombNum->SetParent(*m_buttons[static_cast<size_t>(slot)], Keep::Local);
    m_txtBombNum->SetAnchoredPosition(m_vecTxtBombNumPos);
}

// Goes by the label's parent, not by m_listSkill, so it tells where the label is now even if the
// actions have already been swapped. Gives -1 when no button holds it.
int CustomButtonView::BombSlot() const {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (m_txtBombNum->Parent() == m_buttons[static_cast<size_t>(slot)]) {
            return slot;
        }
    }
    return -1;
}

// Text and colour are set back on each call, so the mark left on a picked button is gone before
// the next choice.
void CustomButtonView::SetTipEnable(bool isOn) {
    for (const Handle<Node>& button : m_buttons) {
        const Handle<Text> tip = button->Find("Text")->GetComponent<Text>();
        tip->GetNode().SetActive(isOn);
        tip->SetColor(kColorN);
        tip->SetText("可交换");
    }
}

// The first click picks a button and the second swaps with it; clicking the same button twice only
// drops the pick. From {0, 1, 2, 3}, picking slot 1 and then slot 3 gives {0, 3, 2, 1}.
void CustomButtonView::OnBtnClick(int slot) {
    Click();
    if (m_picked < 0) {
        m_picked = slot;
        SetTipEnable(true);
        // Must follow SetTipEnable, which writes the common text over all four tips.
        const Handle<Text> tip =
            m_buttons[static_cast<size_t>(slot)]->Find("Text")->GetComponent<Text>();
        tip->SetText("已选中");
        tip->SetColor(kColorSelect);
        return;
    }
    SetTipEnable(false);
    const int picked = std::exchange(m_picked, -1);
    if (picked == slot) {
        return;
    }
    m_bRevise = true;
    const Handle<Image> pickedIcon = GetChild<Image>(fmt::format("{}/Image", kSlotPaths[picked]));
    const Handle<Image> clickedIcon = GetChild<Image>(fmt::format("{}/Image", kSlotPaths[slot]));
    std::swap(m_listSkill[static_cast<size_t>(picked)], m_listSkill[static_cast<size_t>(slot)]);
    UIHelper::SetIcon(
        pickedIcon,
        m_listSkillImgName[static_cast<size_t>(m_listSkill[static_cast<size_t>(picked)])]);
    UIHelper::SetIcon(
        clickedIcon,
        m_listSkillImgName[static_cast<size_t>(m_listSkill[static_cast<size_t>(slot)])]);
    // The actions are swapped by now but the label has not moved, so this is its old slot, and it
    // belongs on the other button. Swapping slots 2 and 0 with the label on 2 moves it to 0.
    const int bomb = BombSlot();
    if (bomb == picked) {
        PutBombLabel(slot);
    } else if (bomb == slot) {
        PutBombLabel(picked);
    }
}

void CustomButtonView::OnBtnClickDown(const PointerEvent& pointer) {
    // The first accepted pointer holds the stick until release; others pressed meanwhile are
    // turned away, and OnBtnDrag ignores their movement.
    if (pointer.id < kPrimaryMouse || m_iFingerId != kNoFinger) {
        return;
    }
    GetChild("Img_Limit")->SetActive(true);
    m_iFingerId = pointer.id;
    m_vecLastPos = pointer.position;
    m_sliderHorizontal->GetNode().SetActive(false);
    m_sliderVertical->GetNode().SetActive(false);
}

void CustomButtonView::OnBtnDrag(const PointerEvent& pointer) {
    if (pointer.id != m_iFingerId) {
        return;
    }
    m_bRevise = true;
    // Adds the pointer's movement since the last event, so the stick does not jump to the finger.
    // The last position advances even at a limit: after overshooting by 50, moving 10 back already
    // moves the stick by 10.
    const Vector2 moved = LocalXY(*m_joystick) + (pointer.position - m_vecLastPos);
    m_joystick->SetLocalPosition({std::clamp(moved.x, m_vecJoyMinPos.x, m_vecJoyMaxPos.x),
                                  std::clamp(moved.y, m_vecJoyMinPos.y, m_vecJoyMaxPos.y), 0});
    m_vecLastPos = pointer.position;
}

void CustomButtonView::OnBtnClickUp() {
    GetChild("Img_Limit")->SetActive(false);
    m_iFingerId = kNoFinger;
    m_sliderHorizontal->GetNode().SetActive(true);
    m_sliderVertical->GetNode().SetActive(true);
}

void CustomButtonView::GetBtnPos() {
    m_vecShowJoyPos = LocalXY(*m_joystick);
    m_vecSkillPos = LocalXY(*m_cluster);
}

void CustomButtonView::OnBtnSaveClick() {
    Click();
    m_bRevise = false;
    // Comes first, because the event and the stored layout both take their positions from what it
    // notes.
    GetBtnPos();
    const std::vector<int> slots(m_listSkill.begin(), m_listSkill.end());
    SendLogicEvent(LogicEventType::SaveCustomBtnPos, {m_vecShowJoyPos, m_vecSkillPos, slots});
    ButtonLayout{m_vecShowJoyPos, m_vecSkillPos, m_listSkill}.Store();
}

// Returns to the template's positions, not the stored ones, and leaves the actions on their
// buttons. It counts as a change, so nothing is stored until Save.
void CustomButtonView::OnBtnResetClick() {
    Click();
    m_bRevise = true;
    m_joystick->SetLocalPosition({m_vecJoyPos, 0});
    m_cluster->SetLocalPosition({m_vecSkillInitPos, 0});
    m_sliderHorizontal->SetValue(0);
    m_sliderVertical->SetValue(0);
}

void CustomButtonView::OnBtnReturnClick() {
    if (!m_bRevise) {
        Close();
        return;
    }
    PopUIManager::Instance().ShowDialog({.content = "操作按钮位置修改后未保存,是否保存?",
                                         .sureText = "保存",
                                         .cancelText = "不保存",
                                         .sureCallBack =
                                             [this](const Args&) {
                                                 OnBtnSaveClick();
                                                 Close();
                                             },
                                         .isShowBtnCancel = true,
                                         .cancelCallBack =
                                             [this](const Args&) {
                                                 ResetToLastPos();
                                                 Close();
                                             }});
}

void CustomButtonView::ResetToLastPos() {
    m_joystick->SetLocalPosition({m_vecShowJoyPos, 0});
    m_cluster->SetLocalPosition({m_vecSkillPos, 0});
    // Read after the cluster is back in place: the noted positions are local ones, while the
    // sliders work in anchored coordinates.
    m_sliderHorizontal->SetValue(m_cluster->AnchoredPosition().x);
    m_sliderVertical->SetValue(m_cluster->AnchoredPosition().y);
    SetBtnPosAndImg();
}

// The event goes out even if the view is already hidden, so that the HUD's controls return in
// either case.
void CustomButtonView::Close() {
    if (Enabled()) {
        Hide();
    }
    SendLogicEvent(LogicEventType::ShowOperateBtn, {1});
}

}  // namespace lodestep
