/*
 * Stores mail inside each account, newest first, and answers requests to list, read, empty and
 * delete it. Deliver gives a mail its id, puts it at the front of the box and notifies the player;
 * the welcome mail goes this way when a role is created. A mail's state moves from New to Readed
 * to Taken, or straight to Taken, and Taken decides whether attachments can still be claimed and
 * whether the mail may be deleted. Expired mails are cleared when the box is listed.
 */
#include "devserver/features/mail/Mail.h"

#include <algorithm>
#include <optional>

#include "content/tables/Tables.h"
#include "content/tables/goods/PropDesc.h"
#include "devserver/accounts/Wallet.h"
#include "engine/platform/WallClock.h"

namespace lodestep::devserver {
namespace {

constexpr size_t kMailsPerPage = 10;
constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kWelcomeDays = 30;

// These item ids are turned into money by MoneyOf; an id it does not list, such as the shard
// below, is granted as a prop.
constexpr int kBombItem = 1;
constexpr int kKeyItem = 2;
// One coin a count, so that its count is the gold given.
constexpr int kCoinItem = 25;
constexpr int kRelicShard = 4212;
constexpr int kWelcomeGold = 200;

// An empty result means the item is no money, and Take then looks it up among the props.
std::optional<MoneyType> MoneyOf(int itemId) {
    switch (itemId) {
        case kCoinItem:
            return MoneyType::Gold;
        case kBombItem:
            return MoneyType::Bomb;
        case kKeyItem:
            return MoneyType::Key;
        default:
            return std::nullopt;
    }
}

// Expiry times are written and compared with this same local clock; mixing in another clock would
// shift them.
int Now() {
    return static_cast<int>(WallClock::LocalSeconds());
}

// Built anew at each call because the expiry counts from now: 30 days of 86400 seconds, 2592000 in
// all. The id is left to Deliver.
CMailInfo Welcome() {
    return {.m_iMailState = eMailState::New,
            .m_iExpireTime = Now() + kWelcomeDays * kSecondsPerDay,
            .m_szSender = "老矿长",
            .m_szTitle = "欢迎来到矿镇",
            .m_szContent =
                "年轻人，欢迎你来到矿镇！\n"
                "镇上的人都很和气，有事就去问问他们。这几样东西拿着，下矿时用得上。\n"
                "记住：打不过就跑，能回家吃饭的才是好矿工。",
            // The award box shows only gold and experience, so the gold comes first.
            .m_listPropInfo = {
                {kCoinItem, kWelcomeGold}, {kBombItem, 3}, {kKeyItem, 1}, {kRelicShard, 5}}};
}

std::vector<CMailInfo>::iterator Find(Account& account, int id) {
    return std::ranges::find(account.m_Mail, id, &CMailInfo::m_iMailID);
}

// The reference leads into m_Mail, so it must not be used after a mail is inserted or erased.
CMailInfo& Own(Account& account, int id) {
    const auto found = Find(account, id);
    Require(found != account.m_Mail.end(), "没有这封邮件");
    return *found;
}

// A claimed mail keeps its list of attachments, so the list alone does not show whether something
// is left to take.
bool HasAttachments(const CMailInfo& mail) {
    return !mail.m_listPropInfo.empty() && mail.m_iMailState != eMailState::Taken;
}

}  // namespace

Mail::Mail(Realm& realm) : m_Realm(realm) {
    realm.On(this, &Mail::List);
    realm.On(this, &Mail::Read);
    realm.On(this, &Mail::Take);
    realm.On(this, &Mail::Delete);
    realm.Events().m_RoleCreated.Listen([this](Player& player) { Deliver(player, Welcome()); });
}

void Mail::Deliver(Player& player, CMailInfo mail) {
    Account& account = player.Edit();
    // The counter goes up and is not lowered by deletion, so the id of a deleted mail is not given
    // out again.
    mail.m_iMailID = ++account.m_LastMailId;
    account.m_Mail.insert(account.m_Mail.begin(), mail);
    player.Send(CNotifyAddMail{.m_stMail = mail});
}

// Page 1 is the reply and the others follow it, in order. Expired mails go first.
CResponseGetMailData Mail::List(Player& player, const CRequestGetMailData&) {
    const int now = Now();
    // Edit is called just when some mail has expired. A mail whose expiry equals the present
    // second is still kept.
    if (std::ranges::any_of(player.Data().m_Mail,
                            [&](const CMailInfo& mail) { return mail.m_iExpireTime < now; })) {
        std::erase_if(player.Edit().m_Mail,
                      [&](const CMailInfo& mail) { return mail.m_iExpireTime < now; });
    }
    const std::vector<CMailInfo>& mails = player.Data().m_Mail;
    // Rounds up, with one page at least: 11 mails give 20 / 10 = 2 pages, and an empty box gives
    // one empty page, which the final front() relies on.
    const int pages =
        std::max(1, static_cast<int>((mails.size() + kMailsPerPage - 1) / kMailsPerPage));
    std::vector<CResponseGetMailData> replies;
    for (int page = 1; page <= pages; ++page) {
        CResponseGetMailData reply{.m_iPage = page, .m_iTotalPage = pages};
        reply.m_iUin = player.Uin();
        // With 13 mails, page 2 starts at index 10 and stops at 13, because the end is cut to the
        // size of the box.
        const size_t first = (page - 1) * kMailsPerPage;
        const size_t last = std::min(mails.size(), first + kMailsPerPage);
        reply.m_astMail.assign(mails.begin() + static_cast<std::ptrdiff_t>(first),
                               mails.begin() + static_cast<std::ptrdiff_t>(last));
        replies.push_back(std::move(reply));
    }
    // Starts at 1 because the return value carries the first page.
    for (size_t i = 1; i < replies.size(); ++i) {
        player.Send(replies[i]);
    }
    return replies.front();
}

CResponseReadMail Mail::Read(Player& player, const CRequestReadMail& request) {
    CMailInfo& mail = Own(player.Edit(), request.m_iMailID);
    // A Taken mail must stay Taken; setting it back to Readed would let its attachments be claimed
    // again.
    if (mail.m_iMailState == eMailState::New) {
        mail.m_iMailState = eMailState::Readed;
    }
    return {.m_iMailID = mail.m_iMailID};
}

// Items that stand for money become money; the rest are props.
CResponseTakeMailReward Mail::Take(Player& player, const CRequestTakeMailReward& request) {
    Account& account = player.Edit();
    CMailInfo& mail = Own(account, request.m_iMailID);
    Require(!mail.m_listPropInfo.empty(), "这封邮件没有附件");
    Require(mail.m_iMailState != eMailState::Taken, "附件已经领取");
    const Tables& tables = m_Realm.GetTables();
    CResponseTakeMailReward reply{.m_iMailID = mail.m_iMailID};
    for (const CPropInfo& attachment : mail.m_listPropInfo) {
        // A negative count is treated as 0, so an attachment cannot take anything away.
        const int count = std::max(attachment.m_iPropCount, 0);
        if (const std::optional<MoneyType> money = MoneyOf(attachment.m_iPropID)) {
            Grant(account, tables, *money, count);
            reply.m_astMoney.push_back({static_cast<int>(*money), count});
        } else {
            Require(tables.PropContainer().GetPropDescById(attachment.m_iPropID), "附件无法领取");
            GrantProp(account, attachment.m_iPropID, count);
        }
    }
    // This stops a second claim and lets Delete accept the mail.
    mail.m_iMailState = eMailState::Taken;
    return reply;
}

CResponseDeleteMail Mail::Delete(Player& player, const CRequestDeleteMail& request) {
    Account& account = player.Edit();
    Require(!HasAttachments(Own(account, request.m_iMailID)), "请先领取附件");
    // Own has already shown that the mail exists, so Find cannot return the end here.
    account.m_Mail.erase(Find(account, request.m_iMailID));
    return {.m_iMailID = request.m_iMailID};
}

}  // namespace lodestep::devserver
