// The game server: its players, its features, and the rule that a request applies whole or not at
// all. What a client then receives, in order: its account's new totals, the reply, the pushes.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <typeindex>

#include "devserver/accounts/AccountStore.h"
#include "devserver/realm/Player.h"
#include "devserver/realm/RealmEvents.h"
#include "devserver/realm/Refusal.h"

namespace lodestep {
class Tables;
}

namespace lodestep::devserver {

// A feature's constructor takes the Realm and registers its handlers and listeners there.
class Feature {
public:
    virtual ~Feature() = default;
};

struct RealmOptions {
    bool m_AllowConsole = false;
    uint32_t m_Seed = std::random_device()();
    // Which rooms each stage has.
    std::filesystem::path m_StagesFile;
};

class Realm : public Service {
public:
    Realm(const Tables& tables, AccountStore& store, const RealmOptions& options);

    const Tables& GetTables() const { return m_Tables; }
    const RealmOptions& Options() const { return m_Options; }
    RealmEvents& Events() { return m_Events; }
    // From low to high, both included.
    int Roll(int low, int high) { return std::uniform_int_distribution(low, high)(m_Random); }

    // Everyone who has an account.
    std::deque<Player>& Players() { return m_Players; }
    Player* FindPlayer(int uin);
    Player& FindOrRegister(const std::string& login);

    template <typename T>
    void Add() {
        m_Features[typeid(T)] = std::make_unique<T>(*this);
    }
    template <typename T>
    T& Get() {
        return static_cast<T&>(*m_Features.at(typeid(T)));
    }

    // `handler` returns the reply, or nothing for a request that has none. The player is the one
    // whose connection the request came on; a uin in the body means nothing.
    template <typename Owner, typename Reply, typename Request>
    void On(Owner* owner, Reply (Owner::*handler)(Player&, const Request&),
            NetMessageID id = Request::kId) {
        auto call = [=](Player& player, ByteSpan body) -> std::optional<Bytes> {
            const auto request = CodeEngine::decode<Request>(body);
            if (!request) {
                throw MalformedRequest();
            }
            if constexpr (std::is_void_v<Reply>) {
                (owner->*handler)(player, *request);
                return std::nullopt;
            } else {
                Reply reply = (owner->*handler)(player, *request);
                if constexpr (requires { reply.Opening(std::declval<WireWriter&>()); }) {
                    reply.m_iUin = player.Uin();
                }
                return CodeEngine::encode(reply).value();
            }
        };
        m_Handlers[id] = {call, !std::is_void_v<Reply>};
    }

    // Runs `work`, saves what it edited and sends what it queued. If it throws, the accounts are
    // put back and nothing is sent; a feature's own state is not, so refuse before changing that.
    void Transact(const std::function<void()>& work);
    void Tick(float elapsed);

    void OnPacket(Link& link, const Packet& packet) override;
    void OnClosed(Link& link) override;

private:
    struct MalformedRequest : std::runtime_error {
        MalformedRequest() : runtime_error("malformed request") {}
    };
    struct Handler {
        std::function<std::optional<Bytes>(Player&, ByteSpan)> m_Call;
        bool m_Replies = false;
    };

    Player& Enrol(Account account);
    Player* PlayerOn(const Link& link);
    void LogIn(Link& link, const Packet& packet);
    void Disconnect(Player& player);
    void Serve(Player& player, const Packet& packet);
    void AnnounceLevels();
    void Commit();
    void RollBack();

    const Tables& m_Tables;
    AccountStore& m_Store;
    RealmOptions m_Options;
    std::mt19937 m_Random;
    RealmEvents m_Events;
    std::deque<Player> m_Players;
    std::map<NetMessageID, Handler> m_Handlers;
    std::map<std::type_index, std::unique_ptr<Feature>> m_Features;
};

}  // namespace lodestep::devserver
