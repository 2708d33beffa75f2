// The main and branch task lines: accepting, progress from the player's deeds, and awards.
#pragma once

#include "devserver/realm/Realm.h"
#include "protocol/CommonProto.h"
#include "protocol/lobby/TaskMessages.h"

namespace lodestep {
struct TaskDesc;
}

namespace lodestep::devserver {

class Tasks : public Feature {
public:
    explicit Tasks(Realm& realm);

private:
    CResponseGetTaskInfo List(Player& player, const CommonProto&);
    CResponseUpdateTaskStatus Accept(Player& player, const CRequestUpdateTaskStatus& request);
    CResponseGetTaskAward Award(Player& player, const CRequestGetTaskAward& request);
    void Progress(Player& player, const Deed& deed);
    void OfferFrom(Player& player, int before);

    // Whether the player's level has reached the task's.
    bool IsOffered(const Account& account, const CTaskInfo& task) const;
    void BeginLines(Account& account) const;
    const TaskDesc* RowOf(const CTaskInfo& task) const;
    // The line's next row after `id`, or null at its end.
    const TaskDesc* NextOf(eTaskType type, int id) const;

    Realm& m_Realm;
};

}  // namespace lodestep::devserver
