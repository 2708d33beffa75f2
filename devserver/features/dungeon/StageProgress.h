// What the account keeps of the stages: which are open, the stars of each, the awards of a win and
// the chapter's star rewards.
#pragma once

#include "content/tables/reading/PropCounts.h"
#include "devserver/features/dungeon/SoloRun.h"
#include "devserver/realm/Realm.h"
#include "protocol/lobby/TaskMessages.h"

namespace lodestep::devserver {

struct StageAwards {
    int m_Gold = 0;
    int m_Exp = 0;
    PropCounts m_Props;
};

class StageProgress : public Feature {
public:
    explicit StageProgress(Realm& realm);

    // Refuses a stage that the tables lack or the account has not reached.
    static void RequireOpen(const Account& account, const Tables& tables, const Stage& stage);
    // Null for a stage that the tables lack.
    static std::optional<StageAwards> AwardsOf(const Tables& tables, const Stage& stage);
    // Bits 0 to 2: the stars that a won run earns, by the stage's conditions.
    static int EarnedStars(const Tables& tables, const Stage& stage, const RunResult& result);
    // The stars are kept as the chapter's masks, a bit for each stage index.
    static void RecordWin(Account& account, const Stage& stage, int starMask);

private:
    CResponseGetStarReward ClaimStarReward(Player& player, const CRequestGetStarReward& request);

    Realm& m_Realm;
};

}  // namespace lodestep::devserver
