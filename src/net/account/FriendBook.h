// The player's friends, and the pending applications to become one.
#pragma once

#include "protocol/lobby/FriendMessages.h"

#include <map>
#include <span>
#include <vector>

namespace lodestep {

class FriendBook {
public:
    // Online friends come first.
    const std::vector<CFriendInfo>& ListFriendInfo() const { return m_listFriendInfo; }
    const std::map<int, CFriendInfo>& DicFriendInfo() const { return m_dicFriendInfo; }
    const std::vector<CFriendApply>& ListFriendAplay() const { return m_listFriendAplay; }
    const CFriendInfo* GetFriendInfo(int uid) const;

    // Replaces both lists. The map only gains the friends that it did not hold.
    void SetFriendList(std::vector<CFriendInfo> friends, std::vector<CFriendApply> applications);
    void UpateFriendInfo(std::span<const CFriendInfo> changed);
    void DeleteFriendInfo(int uid);

    void UpdateFriendAplay(const CFriendApply& aplay);
    void DeleteAplayFriend(std::span<const int> uids);

private:
    void SortFriendInfo();
    void AddFriendFromAplay(int uid);

    std::vector<CFriendInfo> m_listFriendInfo;
    std::map<int, CFriendInfo> m_dicFriendInfo;
    std::vector<CFriendApply> m_listFriendAplay;
};

}  // namespace lodestep
