// A chapter's bar of collected stars, and the three boxes that it unlocks.
#pragma once

#include "ui/IGroup.h"

namespace lodestep {

class StarRewardPanel final : public IGroup {
public:
    void UpdateRewardBox(int chapter);

    void OnReceiveLogicEvent(const EventPackage&) override { ShowClaimedMarks(); }

private:
    void Init() override;
    void ShowClaimedMarks();
    bool IsClaimed(int box) const;
    void OnBtnRewardBoxClick(int box);

    int m_chapter = 1;
    int m_iCurrentStarCount = 0;
};

}  // namespace lodestep
