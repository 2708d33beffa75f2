/*
 * Shows how far a chapter's stars reach towards its reward boxes and handles presses on them.
 * UpdateRewardBox stores the chapter and its star count, which later presses and events rely on,
 * so it has to run again when either changes. Claiming merely sends a request; the marks are
 * redrawn from the account's mask when the event registered in Init arrives.
 */
#include "screens/frontend/world/StarRewardPanel.h"

#include "content/tables/DataManager.h"
#include "content/tables/progress/StarRewardDesc.h"
#include "core/GamePlayer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/text/Text.h"
#include "net/account/GameChar.h"
#include "screens/frontend/world/StageCatalog.h"
#include "services/logic/PlayerNetLogic.h"
#include "ui/PopUIManager.h"
#include "ui/widgets/AwardSlots.h"

namespace lodestep {

namespace {

constexpr int kBoxCount = 3;

std::string BoxPath(int box) {
    return fmt::format("Btn_Box{}", box);
}

const StarRewardDescContainer& Rewards() {
    return DataManager::Instance().StarRewardContainer();
}

}  // namespace

void StarRewardPanel::Init() {
    for (int box = 1; box <= kBoxCount; ++box) {
        OnClick(BoxPath(box), [this, box] { OnBtnRewardBoxClick(box); });
    }
    AddLogicEventListener(LogicEventType::UpdateMapRewardMask);
}

void StarRewardPanel::UpdateRewardBox(int chapter) {
    m_chapter = chapter;
    m_iCurrentStarCount = StageCatalog::Chapter(chapter).m_stars;
    const auto* rows = Rewards().GetRewardList(chapter);
    SetEnabled(rows != nullptr);
    if (!rows) {
        return;
    }
    // The last row sets the full length of the bar, so the rows must ascend and a list that exists
    // must not be empty. With a goal of 24, 12 stars fill half.
    const int goal = rows->back()->m_starCount;
    // A chapter whose last box asks for no stars has no bar to fill.
    GetChild<Image>("Img_Progress")
        ->SetFillAmount(
            goal > 0 ? static_cast<float>(m_iCurrentStarCount) / static_cast<float>(goal) : 0.0f);
    for (int box = 1; box <= kBoxCount; ++box) {
        const StarRewardDesc* row = Rewards().GetRewardDesc(chapter, box);
        GetChild(BoxPath(box))->SetActive(row != nullptr);
        if (row) {
            GetChild<Text>(BoxPath(box) + "/Text")
                ->SetText(fmt::format("{}/{}", row->m_starCount, goal));
        }
    }
    ShowClaimedMarks();
}

bool StarRewardPanel::IsClaimed(int box) const {
    // Boxes count from 1, the mask from 0. It needs an entry for all three boxes, as
    // ShowClaimedMarks asks even for a box without a row.
    return GamePlayer::Instance()->GetMapRewarMask(m_chapter)[static_cast<size_t>(box - 1)] != 0;
}

void StarRewardPanel::ShowClaimedMarks() {
    for (int box = 1; box <= kBoxCount; ++box) {
        const StarRewardDesc* row = Rewards().GetRewardDesc(m_chapter, box);
        const bool isEarned = row && m_iCurrentStarCount >= row->m_starCount;
        GetChild(BoxPath(box) + "/Image")->SetActive(IsClaimed(box));
        // The ready mark and the claimed mark exclude each other; a box without a row is never
        // ready.
        GetChild(BoxPath(box) + "/Img_Ready")->SetActive(isEarned && !IsClaimed(box));
    }
}

void StarRewardPanel::OnBtnRewardBoxClick(int box) {
    const StarRewardDesc* row = Rewards().GetRewardDesc(m_chapter, box);
    if (!row || IsClaimed(box)) {
        return;
    }
    // With enough stars the press asks the server for the reward; with too few it previews the
    // box's contents instead.
    if (m_iCurrentStarCount >= row->m_starCount) {
        NetLogic<PlayerNetLogic>().RequestGetStarReward(m_chapter, box);
    } else {
        PopUIManager::Instance().ShowAward("确认", {}, ParseAwardProps(row->m_prop), "奖励");
    }
}

}  // namespace lodestep
