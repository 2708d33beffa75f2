// The smith's screen: the five pieces of equipment, raised a level at a time for gold and ore, with
// the gem slots of each piece and the composing of gems (GemPanels.cpp).
#pragma once

#include <array>
#include <optional>

#include "protocol/Records.h"
#include "ui/IView.h"

namespace lodestep {

class Button;
class Image;
struct CResponseEquipUpgrade;
class Text;
class Toggle;

class UpgradeView final : public IView {
public:
    static constexpr ViewId kId = ViewId::UpgradeView;

    class InlayBtn;
    class GemstoneView;

    void OnReceiveLogicEvent(const EventPackage& package) override;
    EscapeState OnEscape() override {
        return CloseOnEscape([this] { OnBtnBgClick(); });
    }
    // Return presses the shown panel's button, upgrade or compose; the step keys choose the piece,
    // or the gem colour. Both wait while the gem picker is open.
    bool OnConfirmKey(Key key) override;
    bool OnStepKey(int step) override;

    // Called by the slots and the picker.
    void InlaySlotBtnClick(const InlayBtn& slotBtn, std::vector<int> listGemId);
    void InlaySlotReq(int gemId);
    void UpdateCompose(int id);
    EquipType SelectedType() const { return m_eEquipType; }

    static constexpr int kPieces = 5;

private:
    enum class Tab { Strengthen, Inlay, Compose };

    void Init() override;
    void OnShow() override;
    void OnBtnBgClick();
    void OnTabClick(Tab tab, bool isSwitch);
    void OnLeftToggleClick(int index, bool isSwitch);
    void ShowPictures(EquipType type, bool isShown);
    void ShowLeftLabels(EquipType type, bool isSwitch);
    void ShowLevelLabels();
    void ShowGemColours();
    void RedrawPanel(bool isComposeTab);
    void TogClickUpgrade();
    void ShowLevels(int type, int lv, bool isFullRedraw);
    void OnBtnGradeClick();
    void OnUpgradeNotice(const CResponseEquipUpgrade& reply);

    // The gem panels.
    void TogClickInlay();
    void TogClickCompose();
    void OnBtnComposeSelectClick();
    void OnBtnComposeClick();
    void OnGemSlotInfo(int equipId, int slot, int gemId);

    // The tutorial's steps through this screen.
    void GuideOnShow();
    void GuideAfterUpgrade(bool isCounted);
    void GuideOnToggle(int index);
    void GuideLeadToClose();
    bool GuideRefusesClosing() const;
    void GuideAfterClosing();
    void SetGradeButtonFree(bool isFree);
    // Whether the account has the gold and the material that the piece's next level takes.
    bool CanAfford(EquipType type) const;

    const CEquipInfo* Record(EquipType type) const;
    Handle<Toggle> TabToggle(Tab tab) const;
    Node& LeftToggle(int index) const;

    std::array<Handle<Toggle>, kPieces> m_listToggle;
    Handle<Toggle> m_togStrengthen;
    Handle<Toggle> m_togInlay;
    Handle<Toggle> m_togCompose;
    Handle<InlayBtn> m_inlayBtn1;
    Handle<InlayBtn> m_inlayBtn2;
    Handle<GemstoneView> m_gemstoneView;
    Handle<Button> m_btnGrade;
    Handle<Button> m_btnCompose;

    EquipType m_eEquipType = EquipType::MaxHp;
    bool m_bIsInlay = false;
    const InlayBtn* m_currentInlaySlot = nullptr;
    // The gem chosen for composing; its count is always read afresh from the bag.
    std::optional<int> m_currentComp;
};

}  // namespace lodestep
