// The day's daily tasks: handing them out by level band, progress, awards and the three boxes.
#pragma once

#include "devserver/realm/Realm.h"
#include "protocol/CommonProto.h"
#include "protocol/lobby/TaskMessages.h"

namespace lodestep::devserver {

class DailyTasks : public Feature {
public:
    explicit DailyTasks(Realm& realm);

private:
    CResponseRefreshDailyTask Refresh(Player& player, const CommonProto&);
    CResponseGetDailyTaskAward Award(Player& player, const CRequestGetDailyTaskAward& request);
    CResponseGetAccumelateAward OpenBox(Player& player, const CRequestGetAccumelateAward& request);
    void Progress(Player& player, const Deed& deed);
    void EndDay(Player& player);

    void HandOut(Account& account);

    Realm& m_Realm;
};

}  // namespace lodestep::devserver
