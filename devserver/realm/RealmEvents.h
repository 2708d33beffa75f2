// How the server's features hear of each other's doings without knowing each other.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace lodestep::devserver {

class Player;

// Listeners run within the request that raised the event, so one of them may refuse it.
template <typename... Params>
class Event {
public:
    void Listen(std::function<void(Params...)> listener) {
        m_Listeners.push_back(std::move(listener));
    }
    void Raise(Params... params) const {
        for (const auto& listener : m_Listeners) {
            listener(params...);
        }
    }

private:
    std::vector<std::function<void(Params...)>> m_Listeners;
};

// Something a player has done that a task may ask for.
struct Deed {
    enum class Kind {
        ClearStage,
        ClearEliteStage,
        ClearChieftainStage,
        KillMonster,
        DrawRelic,
        UpgradeRelic,
        UpgradeEquipment,
        ComposeGem,
        GiveGift,
        SpeakInWorld,
    };

    Kind m_Kind;
    int m_Count = 1;
    // Of a stage; the index counts from 1.
    int m_Chapter = 0;
    int m_StageIndex = 0;
};

// "gold100" has the word "gold" and the amount 100.
// A listener that acts on the command sets m_Obeyed; one that knows the command but may not act on
// it here throws a refusal with the reason.
struct ConsoleCommand {
    std::string_view m_Word;
    int m_Amount = 0;
    Vector3 m_Position{0.0f};
    bool m_Obeyed = false;
};

enum class Arrival { Fresh, ResumingRun };

struct RealmEvents {
    Event<Player&, Arrival> m_Connected;
    Event<Player&> m_Disconnected;
    Event<Player&> m_RoleCreated;
    // What is sent on this follows the snapshot.
    Event<Player&> m_SnapshotSent;
    // The player is online on a later day than before.
    Event<Player&> m_NewDay;
    Event<Player&> m_EnteredTown;
    Event<Player&, const Deed&> m_Deed;
    // The player's level rose during the request or tick, from the level given.
    Event<Player&, int> m_LevelledUp;
    Event<Player&, ConsoleCommand&> m_Console;
    // Asks for the player's HP as it is now, which starts at the maximum; a run lowers it.
    Event<const Player&, int&> m_CurrentHp;
    // With the seconds since the last one.
    Event<float> m_Tick;
};

}  // namespace lodestep::devserver
