// Where the joystick and the four action buttons sit, and which action is on which button: the
// player drags, slides and swaps, and the HUD takes the saved layout.
#pragma once

#include <array>
#include <climits>

#include "core/settings/ButtonLayout.h"
#include "ui/IView.h"

namespace lodestep {

class Image;
class Slider;
class Text;
struct PointerEvent;

class CustomButtonView final : public IView {
public:
    static constexpr ViewId kId = ViewId::CustomButtonView;

    EscapeState OnEscape() override;

private:
    static constexpr int kSlots = 4;
    static constexpr int kBombAction = 2;
    // Differs from the ids that OnBtnClickDown accepts, so it can mean that no pointer holds the
    // stick.
    static constexpr int kNoFinger = INT_MIN;

    void Init() override;
    void OnShow() override;
    void SetBtnPosAndImg();
    void OnBtnClick(int slot);
    void SetTipEnable(bool isOn);
    void PutBombLabel(int slot);
    int BombSlot() const;

    void OnBtnClickDown(const PointerEvent& pointer);
    void OnBtnDrag(const PointerEvent& pointer);
    void OnBtnClickUp();

    void GetBtnPos();
    void OnBtnSaveClick();
    void OnBtnResetClick();
    void OnBtnReturnClick();
    void ResetToLastPos();
    void Close();

    std::array<Handle<Node>, kSlots> m_buttons;
    // Indexed by action, not by slot.
    std::array<std::string, kSlots> m_listSkillImgName;
    // The action on each slot. Its values index m_listSkillImgName, so they must stay within 0 to
    // 3.
    std::array<int, kSlots> m_listSkill{0, 1, 2, 3};
    Handle<Node> m_joystick;
    Handle<Node> m_cluster;
    Handle<Node> m_txtBombNum;
    Handle<Slider> m_sliderHorizontal;
    Handle<Slider> m_sliderVertical;

    // This and the next are the template's local positions, which Reset returns to.
    Vector2 m_vecJoyPos{0.0f};
    Vector2 m_vecSkillInitPos{0.0f};
    Vector2 m_vecTxtBombNumPos{0.0f};
    Vector2 m_vecJoyMinPos{0.0f};
    Vector2 m_vecJoyMaxPos{0.0f};
    // The pointer's position at the last press or drag event, from which the next movement is
    // measured.
    Vector2 m_vecLastPos{0.0f};
    // This and the next are the local positions noted on opening or saving.
    Vector2 m_vecShowJoyPos{0.0f};
    Vector2 m_vecSkillPos{0.0f};
    int m_iFingerId = kNoFinger;
    // The slot waiting for its second click, or -1 when none is picked.
    int m_picked = -1;
    bool m_bRevise = false;
};

}  // namespace lodestep
