/*
 * Keeps one figure for each player who stands in the town and tells the others when one arrives,
 * moves or goes. Enter adds the figure, Move rewrites it and Leave removes it, while Roster hands
 * out what is stored. The map of figures is also the test of who is in the town, so a player has
 * to enter before moves are accepted or news is sent to them.
 */
#include "devserver/features/Town.h"

namespace lodestep::devserver {
namespace {

// Free ground at the south end of the main street. Arrivals line up eastward from there.
constexpr Vector2 kSpawn{7.9f, 3.635f};
constexpr float kSpawnSpacing = 0.3f;
constexpr int kSpawnPlaces = 5;
constexpr int kFacingDown = 2;

constexpr int kFetchingPet = 2001;
constexpr int kFightingPet = 2002;

}  // namespace

Town::Town(Realm& realm) : m_Realm(realm) {
    realm.On(this, &Town::Enter);
    realm.On(this, &Town::Roster, NetMessageID::MSG_LOBBY_SYNC_PLAYERS);
    realm.On(this, &Town::Move);
    realm.Events().m_Disconnected.Listen([this](Player& player) { Leave(player); });
}

int Town::PetOf(const Account& account) {
    // The parity of the template decides: template 3 gives 2001, template 4 gives 2002.
    return account.m_TemplateId % 2 == 1 ? kFetchingPet : kFightingPet;
}

CResponseEnterRoom Town::Enter(Player& player, const CRequestEnterRoom& request) {
    if (request.m_iRoomID != kTownRoomID) {
        // This reply keeps its room id even when it refuses.
        return {1, "没有这个房间", request.m_iRoomID};
    }
    if (!Contains(player)) {
        // Counted before the newcomer is added and wrapped after five: the first arrival gets
        // place 0 at x 7.9, the sixth finds five figures and gets place 0 again.
        const auto place = static_cast<float>(m_Figures.size() % kSpawnPlaces);
        const CLobbyPlayer figure{.m_iUin = player.Uin(),
                                  .m_shPlayerID = static_cast<int16_t>(player.Id()),
                                  .m_strName = player.Data().m_RoleName,
                                  .m_vPos = kSpawn + Vector2(place * kSpawnSpacing, 0.0f),
                                  .m_iFacing = kFacingDown,
                                  .m_iPetID = PetOf(player.Data()),
                                  .m_iTemplateID = player.Data().m_TemplateId};
        m_Figures[player.Uin()] = figure;
        TellOthers(player,
                   {.m_eEventType = eEventType::eEventAddPlayer, .m_stLobbyPlayer = figure});
    }
    // Raised for a repeated request too, though the figure is then neither rebuilt nor announced
    // again.
    m_Realm.Events().m_EnteredTown.Raise(player);
    return {.m_iRoomID = kTownRoomID};
}

void Town::Leave(Player& player) {
    // Both a run's start and a lost connection end up here; the erase count keeps the second call
    // from announcing the departure again.
    if (m_Figures.erase(player.Uin()) > 0) {
        TellOthers(player, {eEventType::eEventDeletePlayer, static_cast<int16_t>(player.Id())});
    }
}

CResponseRoomPlayer Town::Roster(Player&, const CommonProto&) {
    CResponseRoomPlayer roster;
    for (const auto& [uin, figure] : m_Figures) {
        roster.m_stPlayerList.push_back(figure);
    }
    return roster;
}

void Town::Move(Player& player, const CRequestUpdateLobbyPos& report) {
    if (!Contains(player)) {
        return;
    }
    // Safe to index only after the check above, as operator[] would otherwise add an empty figure.
    // The reference writes into the map, so a later Roster shows the newest position.
    CLobbyPlayer& figure = m_Figures[player.Uin()];
    figure.m_vPos = report.m_vecPos;
    figure.m_iFacing = report.m_iFace;
    TellOthers(player, {eEventType::eEventUpdatePlayer, figure.m_shPlayerID, figure.m_vPos,
                        figure.m_iFacing});
}

void Town::TellOthers(const Player& subject, const CLobbyEvent& event) {
    for (Player& other : m_Realm.Players()) {
        if (&other != &subject && Contains(other)) {
            other.Send(CNotifyLobbyEvent{{event}});
        }
    }
}

}  // namespace lodestep::devserver
