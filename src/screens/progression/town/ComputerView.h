// The town computer: minting energy coins, the bag and coin upgrades, and the energy safe between
// gold and tickets. It works out costs and amounts on the screen only; it sends nothing.
#pragma once

#include <array>

#include "ui/IView.h"

namespace lodestep {

class InputField;
class Slider;
class Toggle;
class UIClickEvent;

class ComputerView final : public IView {
public:
    static constexpr ViewId kId = ViewId::ComputerView;

    void OnReceiveLogicEvent(const EventPackage& package) override;
    EscapeState OnEscape() override {
        return CloseOnEscape([this] { OnBtnHideClick(); });
    }
    // Return presses the mint button; the step keys choose the tab.
    bool OnConfirmKey(Key key) override;
    bool OnStepKey(int step) override;

    // The mint's cool-down: seconds left of the whole.
    void ShowToCoin(int cdTime, int totleCDTime);

    // The coin count goes no higher.
    static constexpr int kMostCoins = 99;

private:
    enum class Tab { ToCoin = 0, UpgradePackage = 1, UpgradeCoin = 2, Saft = 3 };

    void Init() override;
    void OnShow() override;
    void OnDestroy() override;
    void OnBtnHideClick();
    void OnBtnGradeClick();
    void OnToggleClick(Tab tab, bool isSwitch);
    void SetShow(Tab tab);

    void SetToCoinTime(int num);
    void ToCoinShowBtnGrade(int cdTime);
    void SetBtnGrade(bool bActive);
    void ChangeCoins(int delta);
    void TickCoolDown();

    void ShowSaft();
    void ChangeSaft(int delta, bool isFirstStep);
    void OnSliderMove(float value);
    void MoveSliderTo(int amount);
    void ShowSaftLines(std::string_view goldChange, std::string_view ticketChange);
    void SetSaveButton(bool isUsable);

    Handle<UIClickEvent> Repeater(std::string_view path, std::function<void(int)> change);
    int Step(float countTime) const;

    std::array<Handle<Toggle>, 4> m_tabs;
    Handle<InputField> m_inputToCoin;
    Handle<InputField> m_inputSaft;
    Handle<Slider> m_slider;
    Handle<UIClickEvent> m_btnToCoinReduce;
    Handle<UIClickEvent> m_btnToCoinAdd;
    Handle<UIClickEvent> m_btnSaftReduce;
    Handle<UIClickEvent> m_btnSaftAdd;

    float m_fPressTime = 0.1f;
    float m_fDeltaTime = 0.1f;
    int m_iDeltaNum = 5;
    int m_iMackCoinCD = 120;
    int m_cdTime = 0;
    int m_totleCDTime = 0;
};

}  // namespace lodestep
