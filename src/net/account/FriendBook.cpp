/*
 * Keeps friends both in a list, which gives their order, and in a dictionary by id for lookup,
 * beside a list of open applications. Updates and deletions have to touch both copies.
 */
#include "net/account/FriendBook.h"

#include "net/account/RecordLists.h"

namespace lodestep {

// The pointer leads into the dictionary and is good until that entry is erased; null for an
// unknown id.
const CFriendInfo* FriendBook::GetFriendInfo(int uid) const {
    const auto found = m_dicFriendInfo.find(uid);
    return found == m_dicFriendInfo.end() ? nullptr : &found->second;
}

void FriendBook::SetFriendList(std::vector<CFriendInfo> friends,
                               std::vector<CFriendApply> applications) {
    m_listFriendInfo = std::move(friends);
    m_listFriendAplay = std::move(applications);
    SortFriendInfo();
    for (const CFriendInfo& info : m_listFriendInfo) {
        m_dicFriendInfo.try_emplace(info.m_iFriendUin, info);
    }
}

void FriendBook::UpateFriendInfo(std::span<const CFriendInfo> changed) {
    for (const CFriendInfo& info : changed) {
        const int uin = info.m_iFriendUin;
        if (auto* held = FindRecord(m_listFriendInfo, &CFriendInfo::m_iFriendUin, uin)) {
            *held = info;
        } else {
            m_listFriendInfo.push_back(info);
        }
        m_dicFriendInfo[uin] = info;
        // Whoever is now a friend no longer needs an open application.
        AddFriendFromAplay(uin);
    }
    // Online flags may have changed, so the order is restored once after all updates.
    SortFriendInfo();
}

void FriendBook::DeleteFriendInfo(int uid) {
    m_dicFriendInfo.erase(uid);
    EraseRecord(m_listFriendInfo, &CFriendInfo::m_iFriendUin, uid);
}

void FriendBook::UpdateFriendAplay(const CFriendApply& aplay) {
    // A second application from the same player is dropped and the first kept.
    if (!FindRecord(m_listFriendAplay, &CFriendApply::m_iApplyUin, aplay.m_iApplyUin)) {
        m_listFriendAplay.push_back(aplay);
    }
}

void FriendBook::DeleteAplayFriend(std::span<const int> uids) {
    for (const int uid : uids) {
        EraseRecord(m_listFriendAplay, &CFriendApply::m_iApplyUin, uid);
    }
}

void FriendBook::SortFriendInfo() {
    // Online friends come first, with the order inside each group unchanged: A off, B on, C off, D
    // on becomes B, D, A, C.
    std::stable_partition(m_listFriendInfo.begin(), m_listFriendInfo.end(),
                          std::mem_fn(&CFriendInfo::m_isOnline));
}

void FriendBook::AddFriendFromAplay(int uid) {
    EraseRecord(m_listFriendAplay, &CFriendApply::m_iApplyUin, uid);
}

}  // namespace lodestep
