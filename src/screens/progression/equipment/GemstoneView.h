// The gem slots of the smith's screen, and the picker of a gem for a slot or for composing.
#pragma once

#include "screens/progression/equipment/UpgradeView.h"
#include "ui/IGroup.h"
#include "ui/widgets/CellList.h"

namespace lodestep {

class UpgradeView::InlayBtn final : public IGroup {
public:
    void SetDate(int slotId, int needPropLittleType, int currentPropId, const std::string& strDesc);
    void UpdateData(int gemId);
    int SlotId() const { return m_iSlotId; }

private:
    void Init() override;
    void OnBtnClick();

    int m_iNeedPropLittleType = 0;
    int m_iSlotId = 0;
};

class UpgradeView::GemstoneView final : public IGroup {
public:
    class BtnSelectTemplate;

    // For a slot: the owned gems among these, the highest id first.
    void UpdateList(std::vector<int> listGemId);
    // For composing: these records as they are.
    void UpdateData(const std::vector<CPropInfo>& list);
    void OnPicked(int gemId);

private:
    void Init() override;
    void Fill(const std::vector<CPropInfo>& gems);

    CellList<BtnSelectTemplate> m_listBtnSelectTemp;
    bool m_bInlay = false;
};

class UpgradeView::GemstoneView::BtnSelectTemplate final : public IGroup {
public:
    void SetData(int gemId, int num);

private:
    void Init() override;

    int m_iGemId = 0;
};

}  // namespace lodestep
