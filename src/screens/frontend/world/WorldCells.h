// The buttons of the world map: a chapter, a main or elite stage, and a chieftain.
#pragma once

#include "screens/frontend/world/StageCatalog.h"
#include "ui/IGroup.h"
#include "ui/widgets/AwardSlots.h"

namespace lodestep {

class WorldBtn final : public IGroup {
public:
    void SetData(const ChapterEntry& chapter);

    int m_iWorldId = 0;
    bool m_bIsOpen = false;

private:
    void Init() override;
    void OnBtnClick();

    Handle<Button> m_button;
};

class SelectPointBtn final : public IGroup {
public:
    void SetData(const StageEntry& stage);
    bool IsOpen() const { return m_stage.m_isOpen; }
    // As a tap does.
    void OnBtnClick();

private:
    void Init() override;

    Handle<Button> m_button;
    AwardSlots m_awards;
    StageEntry m_stage;
};

class TemplatePointBoss final : public IGroup {
public:
    void SetData(const StageEntry& stage);

private:
    void Init() override;
    void OnBtnClick();

    Handle<Button> m_button;
    AwardSlots m_awards;
    int m_iIndex = 0;
};

}  // namespace lodestep
