// Friendships between accounts: applications, acceptance, removal, one gift a day each way, and
// the news of friends who come online or leave.
#pragma once

#include "devserver/realm/Realm.h"
#include "protocol/lobby/FriendMessages.h"

namespace lodestep::devserver {

class Friends : public Feature {
public:
    explicit Friends(Realm& realm);

private:
    CResponseGetFriendList List(Player& player, const CRequestGetFriendList&);
    CResponseApplyFriend Apply(Player& player, const CRequestApplyFriend& request);
    CResponseDeleteFriendApply Refuse(Player& player, const CRequestDeleteFriendApply& request);
    CResponseAddFriend Accept(Player& player, const CRequestAddFriend& request);
    CResponseDeleteFriend Remove(Player& player, const CRequestDeleteFriend& request);
    CResponseGiveFriendGift Give(Player& player, const CRequestGiveFriendGift& request);
    CResponseGetFriendGift Collect(Player& player, const CRequestGetFriendGift& request);
    CResponseGetRecommendFriend Recommend(Player& player, const CRequestGetRecommendFriend&);

    CFriendInfo InfoOf(const Player& subject, const FriendTie& tie) const;
    // Tells `viewer` what it now knows of its friend `subject`.
    void Tell(Player& viewer, const Player& subject);
    void TellFriendsOf(Player& subject);
    void ClearGifts(Player& player);

    Realm& m_Realm;
};

}  // namespace lodestep::devserver
