// What an account keeps of its friends and of the players who asked to become one.
#pragma once

#include <string>

namespace lodestep::devserver {

// One side of a friendship; the friend's account holds the other side.
struct FriendTie {
    int m_Uin = 0;
    // Today's gifts, both ways: a new day clears them.
    bool m_GaveGift = false;
    bool m_ReceivedGift = false;
    bool m_CollectedGift = false;

    void Stored(auto& field) {
        field("uin", m_Uin);
        field("gave", m_GaveGift);
        field("received", m_ReceivedGift);
        field("collected", m_CollectedGift);
    }
    bool operator==(const FriendTie&) const = default;
};

struct FriendApplication {
    int m_Uin = 0;
    // Local wall-clock seconds.
    int m_Time = 0;

    void Stored(auto& field) {
        field("uin", m_Uin);
        field("time", m_Time);
    }
    bool operator==(const FriendApplication&) const = default;
};

}  // namespace lodestep::devserver
