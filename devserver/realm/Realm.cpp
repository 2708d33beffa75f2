/*
 * Routes game packets to the registered handlers and runs logins, requests, disconnections and
 * ticks as transactions over all players. During a transaction, edits and outgoing messages gather
 * in the Player objects. At its end Commit saves the edited accounts and then sends the messages,
 * while an exception makes RollBack drop both. A player has at most one link, and a link serves at
 * most one player.
 */
#include "devserver/realm/Realm.h"

#include <openssl/crypto.h>

#include "devserver/realm/AccountNews.h"
#include "engine/base/Log.h"
#include "protocol/lobby/LoginMessages.h"

namespace lodestep::devserver {
namespace {

constexpr int kFirstUin = 10001;
// A client derives the ids of a player's pet and boomerang from the player's, within 16 bits.
constexpr int kFirstPlayerId = 16;
// Leaves room for 2752 players, with ids 16 to 2767. FindOrRegister refuses a new account once the
// last id is taken.
constexpr int kLastPlayerId = 2767;

void SendNow(Link& link, NetMessageID id, const auto& message) {
    link.Send(id, CodeEngine::encode(message).value());
}

// An empty signature is refused even if the player has none yet, which would otherwise match.
// CRYPTO_memcmp needs equal lengths, and its duration does not reveal where the bytes differ.
bool IsSignedBy(const Player& player, const Bytes& signature) {
    return !signature.empty() && signature.size() == player.m_Signature.size() &&
           CRYPTO_memcmp(signature.data(), player.m_Signature.data(), signature.size()) == 0;
}

bool IsKeepAlive(NetMessageID id) {
    return id == NetMessageID::MSG_CLIENT_PING || id == NetMessageID::MSG_HALL_HEARTBEAT;
}

bool NeedsRole(NetMessageID id) {
    return id != NetMessageID::MSG_GET_GAME_DATA && id != NetMessageID::MSG_CREATE_ROLE;
}

}  // namespace

Realm::Realm(const Tables& tables, AccountStore& store, const RealmOptions& options)
    : m_Tables(tables), m_Store(store), m_Options(options), m_Random(options.m_Seed) {
    for (Account& account : store.LoadAll()) {
        Enrol(std::move(account));
    }
    m_Events.m_SnapshotSent.Listen([](Player& player) { player.m_HasSnapshot = true; });
}

Player& Realm::Enrol(Account account) {
    // The id follows from the position in m_Players: the first player gets 16, the second 17. It
    // is not saved, so it holds for this run of the server only.
    const int id = kFirstPlayerId + static_cast<int>(m_Players.size());
    return m_Players.emplace_back(std::move(account), id);
}

Player* Realm::FindPlayer(int uin) {
    for (Player& player : m_Players) {
        if (player.Uin() == uin) {
            return &player;
        }
    }
    return nullptr;
}

Player* Realm::PlayerOn(const Link& link) {
    for (Player& player : m_Players) {
        if (player.m_Link.Get() == &link) {
            return &player;
        }
    }
    return nullptr;
}

Player& Realm::FindOrRegister(const std::string& login) {
    for (Player& player : m_Players) {
        if (player.Data().m_Login == login) {
            return player;
        }
    }
    Require(m_Players.empty() || m_Players.back().Id() < kLastPlayerId, "服务器已满");
    int uin = m_Players.empty() ? kFirstUin : m_Players.back().Uin() + 1;
    // Steps over the uins of rows that the store refused, so a new account cannot take one of
    // them. With a last uin of 10004 and a refused 10007, the new one is 10008.
    for (const int refused : m_Store.RefusedRows()) {
        uin = std::max(uin, refused + 1);
    }
    const Account account{.m_Uin = uin, .m_Login = login};
    // Saved before it is enrolled, so a failed save leaves no player in memory without a row.
    m_Store.Save(std::array{&account});
    return Enrol(account);
}

void Realm::OnPacket(Link& link, const Packet& packet) {
    const NetMessageID id = packet.m_head.m_shMessageID;
    try {
        if (IsKeepAlive(id)) {
            link.Send(id, packet.m_body);
        } else if (id == NetMessageID::MSG_GAME_LOGIN) {
            LogIn(link, packet);
        } else if (Player* player = PlayerOn(link)) {
            Serve(*player, packet);
        } else {
            // A client that has just reconnected may still send a little before it logs in.
            Log::Info("Ignoring {} before login", ToString(id));
        }
    } catch (const Refusal& refusal) {
        SendNow(link, id, RefusalReply{refusal.m_Result, refusal.what()});
    } catch (const std::exception& failure) {
        Log::Warning("Dropping a client over {}: {}", ToString(id), failure.what());
        link.Close();
    }
}

void Realm::LogIn(Link& link, const Packet& packet) {
    const auto request = CodeEngine::decode<CRequestGameLogin>(packet.m_body);
    if (!request) {
        throw MalformedRequest();
    }
    Player* player = FindPlayer(request->m_iUin);
    Require(player && IsSignedBy(*player, packet.m_head.m_szOptional), "登录已过期，请重新登录");
    // A link that already serves a player lets go of that one first, even if the same player logs
    // in again.
    if (Player* earlier = PlayerOn(link)) {
        Disconnect(*earlier);
    }
    if (Link* other = player->m_Link.Get()) {
        // Sent directly, because a queued message would go out only at the next commit, when this
        // link is no longer the player's.
        SendNow(*other, CNotifyKickPlayer::kId, CNotifyKickPlayer{1, "您的账号已在别处登录"});
        other->Close();
        // Clears the link now, so that when OnClosed comes for the old one, PlayerOn finds nobody
        // and the new session is not cut off.
        Disconnect(*player);
    }

    // Read after the disconnections above, whose listeners can change the scene. Only a client
    // that names the very run its player is in resumes it; otherwise it is told kNoScene and must
    // fetch a snapshot before account news is sent.
    const bool resumes = player->m_SceneId != kNoScene && player->m_SceneId == request->m_iSceneID;
    player->m_Link = link;
    player->m_HasSnapshot = resumes;
    Transact([&] {
        player->Send(CResponseGameLogin{.m_iPlayerID = player->Id(),
                                        .m_iSceneID = resumes ? player->m_SceneId : kNoScene});
        m_Events.m_Connected.Raise(*player, resumes ? Arrival::ResumingRun : Arrival::Fresh);
    });
}

void Realm::OnClosed(Link& link) {
    if (Player* player = PlayerOn(link)) {
        Guarded(typeid(*this), [&] { Disconnect(*player); });
    }
}

void Realm::Disconnect(Player& player) {
    // Cleared before the event, so listeners see the player as offline and messages to this player
    // are dropped.
    player.m_Link = nullptr;
    Transact([&] { m_Events.m_Disconnected.Raise(player); });
}

void Realm::Serve(Player& player, const Packet& packet) {
    const NetMessageID id = packet.m_head.m_shMessageID;
    const auto found = m_Handlers.find(id);
    if (found == m_Handlers.end()) {
        Log::Warning("Nothing here answers {}", ToString(id));
        return;
    }
    const Handler& handler = found->second;
    try {
        Transact([&] {
            Require(player.Data().HasRole() || !NeedsRole(id), "请先创建角色");
            if (auto reply = handler.m_Call(player, packet.m_body)) {
                // Put at the front, ahead of the messages that the handler queued while it ran.
                player.m_Outbox.emplace(player.m_Outbox.begin(), id, std::move(*reply));
            }
        });
    } catch (const Refusal&) {
        // The transaction is already undone here. A request that has no reply gets no refusal
        // either.
        if (handler.m_Replies) {
            throw;
        }
    }
}

void Realm::Tick(float elapsed) {
    Guarded(typeid(*this), [&] { Transact([&] { m_Events.m_Tick.Raise(elapsed); }); });
}

// The work must not start another Transact: the inner Commit would save and send the outer one's
// unfinished changes, which could then no longer be undone.
void Realm::Transact(const std::function<void()>& work) {
    try {
        work();
        // Runs before the commit, so what the listeners edit is saved, or undone, together with
        // the level itself.
        AnnounceLevels();
        Commit();
    } catch (...) {
        RollBack();
        throw;
    }
}

void Realm::AnnounceLevels() {
    for (Player& player : m_Players) {
        if (player.m_Unedited && player.m_Account.m_Level > player.m_Unedited->m_Level) {
            m_Events.m_LevelledUp.Raise(player, player.m_Unedited->m_Level);
        }
    }
}

void Realm::Commit() {
    std::vector<const Account*> edited;
    for (const Player& player : m_Players) {
        if (player.m_Unedited) {
            edited.push_back(&player.m_Account);
        }
    }
    // Saving comes before sending and before the old copies are dropped. If it throws, no client
    // has been told anything and RollBack can still restore the accounts.
    if (!edited.empty()) {
        m_Store.Save(edited);
    }
    for (Player& player : m_Players) {
        auto queued = std::exchange(player.m_Outbox, {});
        const auto before = std::exchange(player.m_Unedited, std::nullopt);
        if (!player.IsOnline()) {
            continue;
        }
        const auto isSnapshot = [](const auto& message) {
            return message.first == NetMessageID::MSG_GET_GAME_DATA;
        };
        // A queued snapshot reply makes separate news about the account needless, and a client
        // without a snapshot cannot take it yet.
        if (before && player.m_HasSnapshot &&
            std::none_of(queued.begin(), queued.end(), isSnapshot)) {
            SendAccountNews(player, *before, m_Tables);
        }
        // SendAccountNews has filled the emptied outbox, so the news goes out first, then the
        // reply, then the other messages.
        std::move(queued.begin(), queued.end(), std::back_inserter(player.m_Outbox));
        for (const auto& [id, body] : std::exchange(player.m_Outbox, {})) {
            player.m_Link->Send(id, body);
        }
    }
}

// Restores accounts and discards messages only. Links, m_SceneId and whatever else the work
// changed stay as they are, so a handler should make its checks before it changes such state.
void Realm::RollBack() {
    for (Player& player : m_Players) {
        player.m_Outbox.clear();
        if (auto before = std::exchange(player.m_Unedited, std::nullopt)) {
            player.m_Account = std::move(*before);
        }
    }
}

}  // namespace lodestep::devserver
