// Teams, their members, and the changes to the list of open teams.
#pragma once

#include "protocol/codec/WireForms.h"

namespace lodestep {

// An open team in the team list.
struct COtherTeam {
    // Held as int32_t but sent as Int16, so an id must fit into 16 bits.
    int32_t m_iTeamID = 0;
    int32_t m_iMapType = 0;
    int32_t m_iMapIndex = 0;
    std::string m_strOwnerName{};
    std::vector<int32_t> m_templateIDList{};  // one character for each member

    void Fields(auto& wire) {
        // The list is sent with an int8_t count and int16_t elements, though it is held as
        // int32_t. That allows at most 127 members.
        wire(Int16(m_iTeamID), Int8(m_iMapType), Int8(m_iMapIndex), m_strOwnerName,
             List<int8_t, int16_t>(m_templateIDList));
    }
};

struct CTeamPlayer {
    int32_t m_iUin = 0;
    int32_t m_iLevel = 0;
    int32_t m_iTemplateID = 0;
    std::string m_strOwnerName{};  // the member's own name
    bool m_isReady = false;

    void Fields(auto& wire) {
        // Only m_iUin keeps its full width; level and template id are narrowed.
        wire(m_iUin, Int16(m_iLevel), Int16(m_iTemplateID), m_strOwnerName, m_isReady);
    }
};

struct CSelfTeam {
    int32_t m_iTeamID = 0;  // 0 or less: no team
    int32_t m_iMapType = 0;
    int32_t m_iMapIndex = 0;
    std::vector<CTeamPlayer> m_playerList{};

    void Fields(auto& wire) {
        // Opens with the same three narrowed fields as COtherTeam, but then has no owner name and
        // lists whole players instead of template ids.
        wire(Int16(m_iTeamID), Int8(m_iMapType), Int8(m_iMapIndex), List<int8_t>(m_playerList));
    }
};

// A player proposed for an invitation.
struct CPlayerBaseInfo {
    // No number is narrowed in this record, and the template id precedes the level, the reverse of
    // CTeamPlayer.
    int32_t m_iUin = 0;
    int32_t m_iTemplateID = 0;
    int32_t m_iLevel = 0;
    std::string m_szName{};

    void Fields(auto& wire) { wire(m_iUin, m_iTemplateID, m_iLevel, m_szName); }
};

// Type numbers on the wire, from AddTeam, 1, to UpdateTeam, 4. Each record below claims one by its
// kType.
enum class eTeamEvent { AddTeam = 1, DeleteTeam, UpdateMap, UpdateTeam };

struct CTeamEventAddTeam {
    static constexpr auto kType = eTeamEvent::AddTeam;

    COtherTeam m_stTeam{};

    void Fields(auto& wire) { wire(m_stTeam); }
};

struct CTeamEventDeleteTeam {
    static constexpr auto kType = eTeamEvent::DeleteTeam;

    int32_t m_iTeamID = 0;

    void Fields(auto& wire) { wire(Int16(m_iTeamID)); }
};

// Changes only the map. Owner and members have their own event, CTeamEventUpdateTeam, so neither
// may reset the other's fields.
struct CTeamEventUpdateMapInfo {
    static constexpr auto kType = eTeamEvent::UpdateMap;

    int32_t m_iTeamID = 0;
    int32_t m_iMapType = 0;
    int32_t m_iMapIndex = 0;

    void Fields(auto& wire) { wire(Int16(m_iTeamID), Int8(m_iMapType), Int8(m_iMapIndex)); }
};

struct CTeamEventUpdateTeam {
    static constexpr auto kType = eTeamEvent::UpdateTeam;

    int32_t m_iTeamID = 0;
    std::string m_strOwnerName{};
    std::vector<int32_t> m_templateIDList{};

    void Fields(auto& wire) {
        wire(Int16(m_iTeamID), m_strOwnerName, List<int8_t, int16_t>(m_templateIDList));
    }
};

using CTeamEvent = std::variant<CTeamEventAddTeam, CTeamEventDeleteTeam, CTeamEventUpdateMapInfo,
                                CTeamEventUpdateTeam>;

// Takes a plain int, since the number matches no enumerator.
void LogUnknownTeamEvent(int type);

}  // namespace lodestep
