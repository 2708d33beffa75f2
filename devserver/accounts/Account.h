// Everything that is saved of one player.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "devserver/accounts/Friendship.h"
#include "protocol/Records.h"
#include "protocol/lobby/MailMessages.h"
#include "protocol/lobby/TaskMessages.h"

namespace lodestep::devserver {

// How far the elite or the chieftain stages have been cleared, and how many runs today has used.
struct SpecialStages {
    int m_Cleared = 0;
    int m_UsedToday = 0;

    void Stored(auto& field) {
        field("cleared", m_Cleared);
        field("usedToday", m_UsedToday);
    }
    bool operator==(const SpecialStages&) const = default;
};

// The day's daily tasks. An empty list has not been handed out yet.
struct DailyTaskState {
    int m_Level = 0;    // the player's level when they were handed out: it picks the award rows
    int m_BoxMask = 0;  // bits 1 to 3: the boxes taken
    std::vector<CDailyTask> m_Tasks;

    void Stored(auto& field) {
        field("level", m_Level);
        field("boxes", m_BoxMask);
        field("tasks", m_Tasks);
    }
    bool operator==(const DailyTaskState&) const = default;
};

// The draws made from one relic pool, and when its last free draw was taken (UTC seconds).
struct RelicDraws {
    int m_Count = 0;
    int64_t m_LastFree = 0;

    void Stored(auto& field) {
        field("count", m_Count);
        field("lastFree", m_LastFree);
    }
    bool operator==(const RelicDraws&) const = default;
};

struct Account {
    int m_Uin = 0;
    // What the player types to log in.
    std::string m_Login;

    // 0 until the role has been created.
    int m_TemplateId = 0;
    std::string m_RoleName;
    int m_Level = 1;
    int m_Exp = 0;
    int m_GuideProcess = 0;
    // The local day, counted from 1970, on which the player was last online.
    int m_LastDay = 0;

    std::map<MoneyType, int> m_Money;
    // Counts by prop id.
    std::map<int, int> m_Props;
    std::vector<CEquipInfo> m_Equipment;
    std::vector<CRelicInfo> m_Relics;

    std::vector<CMapStarInfo> m_Stars;
    SpecialStages m_Elite;
    SpecialStages m_Chieftain;

    std::vector<FriendTie> m_Friends;
    // Oldest first.
    std::vector<FriendApplication> m_FriendApplications;
    // One task of each line that has begun; a line that has ended keeps its last, rewarded.
    std::vector<CTaskInfo> m_Tasks;
    DailyTaskState m_Daily;
    std::vector<CMailInfo> m_Mail;
    int m_LastMailId = 0;
    RelicDraws m_CommonDraws;
    RelicDraws m_SpecialDraws;

    bool HasRole() const { return m_TemplateId != 0; }
    int Money(MoneyType type) const { return m_Money.contains(type) ? m_Money.at(type) : 0; }
    int PropCount(int id) const { return m_Props.contains(id) ? m_Props.at(id) : 0; }

    // A field that an older save lacks keeps its default. A field is a number, a text, a list or
    // map of fields, a record with a Stored of its own, or a wire record of plain values.
    void Stored(auto& field) {
        field("uin", m_Uin);
        field("login", m_Login);
        field("template", m_TemplateId);
        field("name", m_RoleName);
        field("level", m_Level);
        field("exp", m_Exp);
        field("guide", m_GuideProcess);
        field("lastDay", m_LastDay);

        field("money", m_Money);
        field("props", m_Props);
        field("equipment", m_Equipment);
        field("relics", m_Relics);

        field("stars", m_Stars);
        field("elite", m_Elite);
        field("chieftain", m_Chieftain);
        field("friends", m_Friends);
        field("friendApplications", m_FriendApplications);

        field("tasks", m_Tasks);
        field("daily", m_Daily);
        field("mail", m_Mail);
        field("lastMail", m_LastMailId);
        field("commonDraws", m_CommonDraws);
        field("specialDraws", m_SpecialDraws);
    }
};

}  // namespace lodestep::devserver
