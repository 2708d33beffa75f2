/*
 * Keeps friendships as two records, one FriendTie in each account, so accepting, removing and
 * giving gifts edit both sides. Requests come in through handlers the constructor registers on the
 * realm; they check their conditions with Require, change the accounts through Edit and push the
 * new state to the players concerned. A pending application lives in the account of the person
 * asked, not of the one who asks. Gift flags belong to the tie: a gift sets one flag on the
 * giver's tie and another on the receiver's, and the new-day event resets a player's own ties.
 */
#include "devserver/features/friends/Friends.h"

#include <algorithm>

#include "devserver/accounts/Wallet.h"
#include "engine/platform/WallClock.h"

namespace lodestep::devserver {
namespace {

// The limits are tested with "less than" before an entry is added, so a list may reach 50 and the
// next entry is refused.
constexpr size_t kMostFriends = 50;
constexpr size_t kMostApplications = 50;
constexpr size_t kRecommended = 6;
// What collecting a friend's gift brings.
constexpr int kGiftGold = 100;

// Gives null when there is no tie. The pointer leads into m_Friends, so adding or erasing a friend
// makes it stale.
FriendTie* TieOf(Account& account, int uin) {
    const auto found = std::ranges::find(account.m_Friends, uin, &FriendTie::m_Uin);
    return found == account.m_Friends.end() ? nullptr : &*found;
}

// Shares the search above; the cast is harmless because the search writes nothing and the result
// is const again.
const FriendTie* TieOf(const Account& account, int uin) {
    return TieOf(const_cast<Account&>(account), uin);
}

// Here `account` is the one who was asked and `uin` the one who asks. Swapping them tests the
// application in the other direction.
bool HasApplied(const Account& account, int uin) {
    const auto& list = account.m_FriendApplications;
    return std::ranges::find(list, uin, &FriendApplication::m_Uin) != list.end();
}

// Does nothing when there is no such application, which lets Accept call it for both directions.
void DropApplication(Account& account, int uin) {
    std::erase_if(account.m_FriendApplications,
                  [uin](const FriendApplication& entry) { return entry.m_Uin == uin; });
}

// The time is a parameter because Recommend has no application to date and passes 0.
CFriendApply ApplyOf(const Account& account, int time) {
    return {account.m_Uin, account.m_TemplateId, account.m_Level, account.m_RoleName, time};
}

}  // namespace

Friends::Friends(Realm& realm) : m_Realm(realm) {
    realm.On(this, &Friends::List);
    realm.On(this, &Friends::Apply);
    realm.On(this, &Friends::Refuse);
    realm.On(this, &Friends::Accept);
    realm.On(this, &Friends::Remove);
    realm.On(this, &Friends::Give);
    realm.On(this, &Friends::Collect);
    realm.On(this, &Friends::Recommend);
    // Arrival and departure share one method, since InfoOf reads the online state when it is
    // called.
    realm.Events().m_EnteredTown.Listen([this](Player& player) { TellFriendsOf(player); });
    realm.Events().m_Disconnected.Listen([this](Player& player) { TellFriendsOf(player); });
    realm.Events().m_NewDay.Listen([this](Player& player) { ClearGifts(player); });
}

// The tie must be the viewer's own tie to `subject`: the gift flags are told from the viewer's
// side, the rest comes from the subject's account.
CFriendInfo Friends::InfoOf(const Player& subject, const FriendTie& tie) const {
    const Account& account = subject.Data();
    return {.m_iFriendUin = account.m_Uin,
            .m_iTemplateID = account.m_TemplateId,
            .m_iLevel = account.m_Level,
            .m_szName = account.m_RoleName,
            .m_isGivedGift = tie.m_GaveGift,
            .m_isRecvedGift = tie.m_ReceivedGift,
            .m_isGetedGift = tie.m_CollectedGift,
            .m_isOnline = subject.IsOnline()};
}

// Sends nothing when the viewer has no tie to the subject, so callers need not check first.
void Friends::Tell(Player& viewer, const Player& subject) {
    if (const FriendTie* tie = TieOf(viewer.Data(), subject.Uin())) {
        viewer.Send(CNotifyFriendInfo{viewer.Uin(), {InfoOf(subject, *tie)}});
    }
}

// The subject's ties tell whom to look up, but the flags sent come from the other player's tie
// back, which Tell finds.
void Friends::TellFriendsOf(Player& subject) {
    for (const FriendTie& tie : subject.Data().m_Friends) {
        if (Player* other = m_Realm.FindPlayer(tie.m_Uin)) {
            Tell(*other, subject);
        }
    }
}

CResponseGetFriendList Friends::List(Player& player, const CRequestGetFriendList&) {
    CResponseGetFriendList reply;
    for (const FriendTie& tie : player.Data().m_Friends) {
        // A friend whose player cannot be found is left out of the reply but stays in the account.
        // Applications below are treated the same way.
        if (const Player* other = m_Realm.FindPlayer(tie.m_Uin)) {
            reply.m_astFriend.push_back(InfoOf(*other, tie));
        }
    }
    for (const FriendApplication& entry : player.Data().m_FriendApplications) {
        if (const Player* other = m_Realm.FindPlayer(entry.m_Uin)) {
            reply.m_astApply.push_back(ApplyOf(other->Data(), entry.m_Time));
        }
    }
    return reply;
}

CResponseApplyFriend Friends::Apply(Player& player, const CRequestApplyFriend& request) {
    Player* target = m_Realm.FindPlayer(request.m_iDstUin);
    // This comes first because the later checks read the target's account.
    Require(target != nullptr && target->Data().HasRole(), "没有这个玩家");
    Require(target != &player, "不能添加自己为好友");
    Require(!TieOf(player.Data(), target->Uin()), "对方已经是您的好友");
    // Looks in the target's list, where this player's application would wait. An application the
    // other way does not block this one; Accept clears both.
    Require(!HasApplied(target->Data(), player.Uin()), "已经申请过了,请等待对方回复");
    Require(target->Data().m_FriendApplications.size() < kMostApplications, "对方的好友申请已满");
    Require(player.Data().m_Friends.size() < kMostFriends, "您的好友已满");

    // One reading of the clock serves both the stored application and the notice, so the two show
    // the same time.
    const int now = static_cast<int>(WallClock::LocalSeconds());
    target->Edit().m_FriendApplications.push_back({player.Uin(), now});
    target->Send(CNotifyFriendApply{target->Uin(), ApplyOf(player.Data(), now)});
    return {{}, target->Uin()};
}

CResponseDeleteFriendApply Friends::Refuse(Player& player,
                                           const CRequestDeleteFriendApply& request) {
    CResponseDeleteFriendApply reply;
    for (const int uin : request.m_aiApplyUin) {
        // The reply names just the applications that were really dropped. A uin repeated in the
        // request is no longer found the second time and is listed once.
        if (HasApplied(player.Data(), uin)) {
            DropApplication(player.Edit(), uin);
            reply.m_aiApplyUin.push_back(uin);
        }
    }
    return reply;
}

CResponseAddFriend Friends::Accept(Player& player, const CRequestAddFriend& request) {
    Require(HasApplied(player.Data(), request.m_iDstUin), "对方没有申请成为您的好友");
    Player& applicant = Require(m_Realm.FindPlayer(request.m_iDstUin), "没有这个玩家");
    Require(!TieOf(player.Data(), applicant.Uin()), "对方已经是您的好友");
    // Both lists may have grown since the application was made, so room is checked again on both
    // sides before anything changes.
    Require(player.Data().m_Friends.size() < kMostFriends, "您的好友已满");
    Require(applicant.Data().m_Friends.size() < kMostFriends, "对方的好友已满");

    // If the two had applied to each other, both applications are settled by this one acceptance.
    DropApplication(player.Edit(), applicant.Uin());
    DropApplication(applicant.Edit(), player.Uin());
    // The gift flags are not named, so they start at FriendTie's defaults.
    player.Edit().m_Friends.push_back({.m_Uin = applicant.Uin()});
    applicant.Edit().m_Friends.push_back({.m_Uin = player.Uin()});
    // Both ties must exist by now, because Tell stays silent without the viewer's tie.
    Tell(player, applicant);
    Tell(applicant, player);
    return {{}, applicant.Uin()};
}

CResponseDeleteFriend Friends::Remove(Player& player, const CRequestDeleteFriend& request) {
    Require(TieOf(player.Data(), request.m_iDstUin), "对方不是您的好友");
    // The player's own side is removed first and does not depend on finding the other player.
    std::erase_if(player.Edit().m_Friends,
                  [&](const FriendTie& tie) { return tie.m_Uin == request.m_iDstUin; });
    player.Send(CNotifyDeleteFriend{player.Uin(), request.m_iDstUin});
    if (Player* other = m_Realm.FindPlayer(request.m_iDstUin)) {
        std::erase_if(other->Edit().m_Friends,
                      [&](const FriendTie& tie) { return tie.m_Uin == player.Uin(); });
        other->Send(CNotifyDeleteFriend{other->Uin(), player.Uin()});
    }
    return {{}, request.m_iDstUin};
}

CResponseGiveFriendGift Friends::Give(Player& player, const CRequestGiveFriendGift& request) {
    Require(TieOf(player.Data(), request.m_iDstUin), "对方不是您的好友");
    Player& other = Require(m_Realm.FindPlayer(request.m_iDstUin), "没有这个玩家");
    // The tie was checked above, so the pointer can be dereferenced here.
    FriendTie& mine = *TieOf(player.Edit(), other.Uin());
    Require(!mine.m_GaveGift, "今天已经送过礼物了");
    // The tie back is checked before either flag is set, so a refusal leaves both ties as they
    // were.
    FriendTie* theirs = TieOf(other.Edit(), player.Uin());
    Require(theirs != nullptr, "对方不是您的好友");

    // When A gives to B, A's tie to B is marked as given and B's tie to A as received. B's own
    // gift to A uses the opposite pair, so each can give to the other on the same day.
    mine.m_GaveGift = true;
    theirs->m_ReceivedGift = true;
    m_Realm.Events().m_Deed.Raise(player, {.m_Kind = Deed::Kind::GiveGift});
    Tell(player, other);
    Tell(other, player);
    return {{}, other.Uin()};
}

CResponseGetFriendGift Friends::Collect(Player& player, const CRequestGetFriendGift& request) {
    // The gift flags read here are on the collector's tie; the giver's tie is not consulted.
    FriendTie* tie = TieOf(player.Edit(), request.m_iDstUin);
    Require(tie != nullptr, "对方不是您的好友");
    Require(tie->m_ReceivedGift, "对方还没有送您礼物");
    Require(!tie->m_CollectedGift, "礼物已经领取过了");

    tie->m_CollectedGift = true;
    // The gold is granted to the collector and nothing is taken from the giver.
    Grant(player.Edit(), m_Realm.GetTables(), MoneyType::Gold, kGiftGold);
    // The giver is looked up for the notices alone, so a gift can be collected even when the giver
    // is not found.
    if (Player* other = m_Realm.FindPlayer(request.m_iDstUin)) {
        Tell(player, *other);
        Tell(*other, player);
    }
    CResponseGetFriendGift reply;
    reply.m_iDstUin = request.m_iDstUin;
    reply.m_astMoney = {{static_cast<int>(MoneyType::Gold), kGiftGold}};
    return reply;
}

// Online players first, each group in a random order.
CResponseGetRecommendFriend Friends::Recommend(Player& player, const CRequestGetRecommendFriend&) {
    std::vector<const Player*> online;
    std::vector<const Player*> offline;
    for (const Player& other : m_Realm.Players()) {
        // Someone who has applied to this player is still eligible; just an application from this
        // player rules a candidate out.
        const bool eligible = &other != &player && other.Data().HasRole() &&
                              !TieOf(player.Data(), other.Uin()) &&
                              !HasApplied(other.Data(), player.Uin());
        if (eligible) {
            (other.IsOnline() ? online : offline).push_back(&other);
        }
    }
    CResponseGetRecommendFriend reply;
    for (std::vector<const Player*>* group : {&online, &offline}) {
        // The offline group fills the places the online one leaves: with 4 online and 9 offline
        // candidates, the reply holds all 4 and then 2 of the 9.
        while (!group->empty() && reply.m_astRecommendFriend.size() < kRecommended) {
            const auto pick =
                static_cast<size_t>(m_Realm.Roll(0, static_cast<int>(group->size()) - 1));
            reply.m_astRecommendFriend.push_back(ApplyOf((*group)[pick]->Data(), 0));
            // Taking the pick out of the group keeps the same player from being recommended twice.
            group->erase(group->begin() + static_cast<std::ptrdiff_t>(pick));
        }
    }
    return reply;
}

void Friends::ClearGifts(Player& player) {
    for (FriendTie& tie : player.Edit().m_Friends) {
        // Rebuilding the tie from its uin returns the other fields to their defaults, including
        // the mark of a gift not yet collected. The friend's tie back is not touched here.
        tie = {.m_Uin = tie.m_Uin};
    }
}

}  // namespace lodestep::devserver
