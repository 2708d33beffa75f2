// Client and local server share the message classes, so a wrong layout would work between the two.
// These byte strings are written by hand and hold both to the real protocol.
#include "protocol/CodeEngine.h"
#include "protocol/lobby/ChatMessages.h"
#include "protocol/lobby/FriendMessages.h"
#include "protocol/lobby/LoginMessages.h"
#include "protocol/lobby/MailMessages.h"
#include "protocol/lobby/PlayerMessages.h"
#include "protocol/lobby/ProgressionMessages.h"
#include "protocol/lobby/ReservedMessages.h"
#include "protocol/lobby/TaskMessages.h"
#include "protocol/lobby/TeamMessages.h"
#include "protocol/lobby/TownMessages.h"
#include "support/Hex.h"

#include <gtest/gtest.h>

namespace lodestep {
namespace {

using CodeEngine::decode;

// Reads the bytes, and checks that writing gives them back and that no shorter body is accepted.
template <class Message>
Message Pin(const std::string& hex) {
    // Spaces in the hex only separate fields for the reader, so the constants below can be joined
    // freely.
    const Bytes bytes = FromHex(hex);
    // This demands that every proper prefix fails. Messages that accept odd input, or do not write
    // back the same bytes, are therefore read with decode directly instead of Pin.
    for (size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(decode<Message>(ByteSpan(bytes).first(size))) << hex << " cut to " << size;
    }
    Message message = decode<Message>(bytes).value();
    EXPECT_EQ(CodeEngine::encode(message), bytes) << hex;
    // The caller checks fields on the returned message, because two swapped fields of equal width
    // would still pass the round trip.
    return message;
}

// Casting lets enums, bools and integers of different widths be compared in one go, and a failure
// prints the whole row.
template <class... T>
std::vector<int> Ints(T... values) {
    return {static_cast<int>(values)...};
}

const std::string kOk = "0000 00000009 ";  // result and uin
// Result 46 and the reason "no". A refusal of this form ends there, with neither the uin nor the
// payload that kOk replies go on to.
const std::string kRefused = "002e 0002 6e6f";
// Five different numbers, so a swapped pair shows. Other messages that hold five ints in a row
// borrow it too.
const std::string kRelic = "00000001 00000002 00000003 00000004 00000005 ";
// One money entry, 1 with amount 100 (0x64), then one prop entry, 7 with amount 2. Each list has
// its own two-byte count.
const std::string kAward = "0001 00000001 00000064 0001 00000007 00000002";
// Sixteen bytes that go on the wire without a length before them.
const std::string kKey = "000102030405060708090a0b0c0d0e0f ";

// Works for any reply that has both lists under these names, and expects the values in kAward.
void ExpectAward(const auto& reply) {
    EXPECT_EQ(reply.m_astMoney, (std::vector<CMoneyInfo>{{1, 100}}));
    EXPECT_EQ(reply.m_astProp, (std::vector<CPropInfo>{{7, 2}}));
}

TEST(LobbyLayout, Login) {
    EXPECT_EQ(Pin<CRequestAccountVerify>("0001 61 0001 78").m_strPassword, "x");
    const auto verify =
        Pin<CResponseAccountVerify>("0000 0001 61 00000009 " + kKey + "0002 aabb 0001 68 c350");
    EXPECT_EQ(verify.m_strAccount, "a");
    EXPECT_EQ(verify.m_szSignature, FromHex("aabb"));
    // 50000 is c350, above the signed 16-bit limit, so the port has to be read as unsigned.
    EXPECT_EQ(verify.m_shConnectorPort, 50000);
    EXPECT_EQ(Pin<CResponseAccountVerify>(kRefused).m_szReason, "no");
    // A signature length of ffff fails the whole message. It is not taken as empty, as a list
    // count of ffff is.
    EXPECT_FALSE(decode<CResponseAccountVerify>(
        FromHex("0000 0001 61 00000009 " + kKey + "ffff 0001 68 c350")));

    EXPECT_EQ(Pin<CRequestGameLogin>("0001 61 00000009 ffffffff").m_iSceneID, -1);
    const auto login = Pin<CResponseGameLogin>("0000 00000003 0001 00000005");
    EXPECT_EQ(Ints(login.m_iPlayerID, login.m_iSceneID), Ints(3, 5));
    EXPECT_EQ(Pin<CNotifyKickPlayer>("0000 0001 61").m_szReasonMessage, "a");
}

TEST(LobbyLayout, Account) {
    const auto s = Pin<CResponseGetGameData>(
        kOk + "00000001 0001 61 00000002 00000003 00000004 00000005 00000006 00000007 00000008 " +
        "0002 00000000 000004b0 0001 00000001 00000002 00000003 00000004 0001 00000007 00000002 " +
        "0001 " + kRelic + "0001 " + kRelic);
    // The eight ints in a row count up from 1, so the order of the fields is checked along with
    // their width.
    EXPECT_EQ(Ints(s.m_iTemplateID, s.m_iLevel, s.m_iExp, s.m_iGuideProcess, s.m_iEliteMapIndex,
                   s.m_iEliteUsedCount, s.m_iChieftainMapIndex, s.m_iChieftainUsedCount),
              Ints(1, 2, 3, 4, 5, 6, 7, 8));
    // 0x4b0 is 1200. The list starts with a zero entry, which has to be kept.
    EXPECT_EQ(s.m_listMoney, Ints(0, 1200));
    EXPECT_EQ(s.m_listEquip.at(0), (CEquipInfo{1, 2, 3, 4}));
    EXPECT_EQ(s.m_listMapStar.at(0), (CMapStarInfo{1, 2, 3, 4, 5}));
    EXPECT_EQ(s.m_listRelic.at(0), (CRelicInfo{1, 2, 3, 4, 5}));
    // This also ties kResultNoRole to 46, the result in kRefused.
    EXPECT_EQ(Pin<CResponseGetGameData>(kRefused).m_iResultID, kResultNoRole);

    // The relic bytes stand in for the first five attributes here, and two more ints follow them.
    const auto a = Pin<CNotifyAttrInfo>("00000009 " + kRelic + "00000006 00000007");
    EXPECT_EQ(Ints(a.m_iCurHP, a.m_iMaxHP, a.m_iComAtk, a.m_iThrowAtk, a.m_iBombAtk, a.m_iCrit,
                   a.m_iCritHurt),
              Ints(1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(Pin<CNotifyGameItemData>("00000009 " + kAward).m_listUpdateProp.at(0).m_iPropID, 7);
    EXPECT_EQ(Pin<CResponseCreateRole>(kOk + "00000002 0001 61").m_iTemplateID, 2);
    EXPECT_EQ(Pin<CRequestClientGuideLog>(kRelic).m_iCostHP, 4);
    EXPECT_EQ(Pin<CRequestGMCommand>("0000 0000 0000 0001 61").m_strGM, "a");
}

TEST(LobbyLayout, Town) {
    EXPECT_EQ(Pin<CResponseEnterRoom>("0000 00000002").m_iRoomID, 2);
    // The room number comes before the reason and is sent even when the result is not 0. A result
    // of 0 has no reason after it, as the line above shows.
    EXPECT_EQ(Pin<CResponseEnterRoom>("0005 00000002 0001 61").m_strReason, "a");
    // Positions travel in thousandths: 1.25 is 1250 or 04e2, and -3.5 is -3500 or f254. The
    // leading number takes a single byte.
    EXPECT_EQ(CodeEngine::encode(CRequestUpdateLobbyPos{2, {1.25f, -3.5f}}),
              FromHex("02 04e2 f254"));

    // In order: uin 9, player 3, name "a", a position of two shorts, facing 2, pet -1 (ffff) and
    // template 6.
    const std::string player = "00000009 0003 0001 61 03e8 0000 02 ffff 0006 ";
    const CLobbyPlayer p = Pin<CResponseRoomPlayer>("0001 " + player).m_stPlayerList.at(0);
    EXPECT_EQ(Ints(p.m_shPlayerID, p.m_iFacing, p.m_iPetID, p.m_iTemplateID), Ints(3, 2, -1, 6));

    // The type byte decides what follows: 1 has a whole player, 2 only a player number, 3 a
    // number, a position and a facing.
    const auto events =
        Pin<CNotifyLobbyEvent>("0003 01 " + player + "02 0004 03 0005 0000 07d0 01").m_stEventList;
    EXPECT_EQ(Ints(events.at(0).m_shPlayerID, events.at(1).m_shPlayerID, events.at(2).m_iFacing),
              Ints(3, 4, 1));
    // Type 7 is unknown and is taken to have no body, so reading goes on with the very next byte
    // and the second event survives. Team events behave differently: there an unknown type ends
    // the list.
    const auto odd = decode<CNotifyLobbyEvent>(FromHex("0002 07 02 0004")).value().m_stEventList;
    EXPECT_EQ(odd.at(0).m_eEventType, eEventType::None);
    EXPECT_EQ(odd.at(1).m_shPlayerID, 4);
}

TEST(LobbyLayout, Progression) {
    EXPECT_EQ(Pin<CRequestUpgradeRelic>("00000009 00000002 0000").m_iUniqueKey, 2);
    const auto up = Pin<CResponseUpgradeRelic>(kOk + "00000001 00000002 00000003 00000004 0000");
    EXPECT_EQ(Ints(up.m_iUniqueKey, up.m_iRelicLv, up.m_iRelicExp, up.m_iDeltaExp),
              Ints(1, 2, 3, 4));
    const auto draw = Pin<CResponseDrawRelic>(kOk + "00000002 0001 " + kRelic + kAward);
    // In this reply the prop list is called m_astAward, so ExpectAward cannot be used.
    EXPECT_EQ(draw.m_astAward, (std::vector<CPropInfo>{{7, 2}}));
    EXPECT_EQ(Pin<CResponseDecomposeRelic>(kOk + "0001 00000004 0000").m_aiUniqueKey, Ints(4));
    EXPECT_EQ(Pin<CResponseExchangeRelic>(kOk + kRelic).m_stRelic.m_iSlotID, 5);
    EXPECT_EQ(Pin<CNotifyRelicFreeData>(kRelic).m_iRelicDrawCount2, 4);
    EXPECT_EQ(Pin<CResponseGemInlay>(kOk + "00000001 00000002 00000003").m_iGemSlot, 2);
    EXPECT_EQ(Pin<CResponseEquipUpgrade>(kRefused).m_szReasonMessage, "no");
}

TEST(LobbyLayout, Tasks) {
    // Type 1, id 5, status 2 and progress value 7. The daily form below has no type and starts at
    // the id.
    const std::string task = "00000001 00000005 00000002 00000007 ";
    const std::string daily = "00000005 00000003 00000007 ";
    const auto info =
        Pin<CResponseGetTaskInfo>(kOk + "0001 " + task + "00000006 0000000e 0001 " + daily);
    // The named enum values pin their wire numbers as well: Main is 1, Completed is 2, and
    // Rewarded, further down, is 3.
    EXPECT_EQ(info.m_astTask.at(0), (CTaskInfo{eTaskType::Main, 5, eTaskStatus::Completed, 7}));
    EXPECT_EQ(Ints(info.m_iDailyTaskLevel, info.m_iDailyTaskRewardMask), Ints(6, 14));
    EXPECT_EQ(info.m_astDailyTask.at(0), (CDailyTask{5, eTaskStatus::Rewarded, 7}));
    ExpectAward(Pin<CResponseGetTaskAward>(kOk + task + kAward));
    ExpectAward(Pin<CResponseGetDailyTaskAward>(kOk + daily + kAward));
    ExpectAward(Pin<CResponseGetAccumelateAward>(kOk + "00000002 " + kAward));
    ExpectAward(Pin<CResponseGetStarReward>(kOk + "00000001 00000002 " + kAward));
}

TEST(LobbyLayout, Mail) {
    // Mail 4 in state 2, expiring at 99 (0x63), then three texts and a list with one attached
    // item.
    const std::string mail =
        "00000004 00000002 00000063 0001 61 0001 62 0001 63 0001 00000005 00000001";
    const auto page = Pin<CResponseGetMailData>(kOk + "00000001 00000002 0001 " + mail);
    EXPECT_EQ(Ints(page.m_iPage, page.m_iTotalPage), Ints(1, 2));
    const CMailInfo m = Pin<CNotifyAddMail>("00000009 " + mail).m_stMail;
    EXPECT_EQ(Ints(m.m_iMailID, m.m_iMailState, m.m_iExpireTime), Ints(4, eMailState::Readed, 99));
    // Joining the three texts checks their order in one comparison.
    EXPECT_EQ(m.m_szSender + m.m_szTitle + m.m_szContent, "abc");
    EXPECT_EQ(Pin<CResponseTakeMailReward>(kOk + "00000004 0001 00000001 00000064").m_iMailID, 4);
}

TEST(LobbyLayout, Teams) {
    // The count before the two templates is one byte wide, while the count of teams in front of it
    // takes two.
    const std::string team = "0004 02 03 0001 61 02 0005 0006 ";
    const COtherTeam t = Pin<CResponseGetTeamList>("0000 0001 " + team).m_teamList.at(0);
    EXPECT_EQ(Ints(t.m_iTeamID, t.m_iMapType, t.m_iMapIndex), Ints(4, 2, 3));
    EXPECT_EQ(t.m_templateIDList, Ints(5, 6));

    const std::string own = "0004 02 03 01 00000009 0007 0005 0001 61 01";
    const CTeamPlayer p = Pin<CNotifyTeamInfo>(own).m_stTeam.m_playerList.at(0);
    EXPECT_EQ(Ints(p.m_iUin, p.m_iLevel, p.m_iTemplateID, p.m_isReady), Ints(9, 7, 5, 1));
    // These four lines check no fields. They hold the messages to their total length and to an
    // exact round trip.
    Pin<CResponseGetSelfTeam>(kOk + own);
    Pin<CResponseLeaveTeam>(kOk);
    Pin<CRequestUpdateTeamState>("00000009 01");
    Pin<CNotifyLeaveTeam>("0000 0001 61");
    const auto list =
        Pin<CResponseTeamInviteRecommend>(kOk + "0001 00000001 00000002 00000003 0000");
    EXPECT_EQ(list.m_astPlayerList.at(0).m_iLevel, 3);
    EXPECT_EQ(Pin<CNotifyTeamInvite>("00000009 0001 61 00000004 00000002 00000003").m_iMapType, 2);

    const auto events =
        Pin<CNotifyTeamEvent>("0004 01 " + team + "02 0004 03 0004 03 01 04 0004 0001 62 01 0005");
    // std::get throws if the variant holds another kind, so this checks the type of the event as
    // well as its field.
    EXPECT_EQ(std::get<CTeamEventUpdateMapInfo>(events.m_teamList.at(2)).m_iMapType, 3);
    EXPECT_EQ(std::get<CTeamEventUpdateTeam>(events.m_teamList.at(3)).m_strOwnerName, "b");
    // The length of an event of unknown type 9 cannot be known, so reading stops there. The first
    // event is kept, and the valid one after it is dropped although the count says 3.
    const auto cut = decode<CNotifyTeamEvent>(FromHex("0003 01 " + team + "09 02 0004"));
    EXPECT_EQ(cut.value().m_teamList.size(), 1u);
}

TEST(LobbyLayout, Friends) {
    const std::string who = "00000001 00000002 00000003 0001 61 ";
    const auto list =
        Pin<CResponseGetFriendList>(kOk + "0001 " + who + "00 01 00 01 0001 " + who + "00000063");
    // The flags alternate 0, 1, 0, 1, so swapping two neighbours would show.
    const CFriendInfo& f = list.m_astFriend.at(0);
    EXPECT_EQ(Ints(f.m_iTemplateID, f.m_iLevel, f.m_isGivedGift, f.m_isRecvedGift, f.m_isGetedGift,
                   f.m_isOnline),
              Ints(2, 3, 0, 1, 0, 1));
    EXPECT_EQ(Pin<CNotifyFriendApply>("00000009 " + who + "00000063").m_stApply.m_iApplyTime, 99);
    EXPECT_EQ(Pin<CNotifyDeleteFriend>("00000009 00000002").m_iDstUin, 2);
    EXPECT_EQ(Pin<CRequestDeleteFriendApply>("00000009 0001 00000002").m_aiApplyUin, Ints(2));
    ExpectAward(Pin<CResponseGetFriendGift>(kOk + "00000002 " + kAward));
}

TEST(LobbyLayout, Chat) {
    EXPECT_EQ(Pin<CRequestPrivateTalk>("00000009 00000002 0001 61").m_iDstUin, 2);
    EXPECT_EQ(Pin<CResponsePrivateTalk>(kOk + "00000002 0001 61").m_szMessage, "a");
    // The reply keeps a zero byte in its text: 6100 stays two characters long.
    EXPECT_EQ(Pin<CResponseLobbyTalk>(kOk + "0002 6100").m_szMessage.size(), 2u);
    // The push drops zero bytes wherever they stand: 61620063 becomes "abc" and 6400 becomes "d".
    // Writing it back would give shorter texts, which is why Pin is not used.
    const auto push =
        decode<CNotifyLobbyTalk>(FromHex("00000009 00000002 00000003 0004 61620063 0002 6400"));
    EXPECT_EQ(push.value().m_szName + push->m_szMessage, "abcd");
    EXPECT_EQ(Ints(push->m_iTemplateID, push->m_iLevel), Ints(2, 3));
}

TEST(LobbyLayout, Reserved) {
    Pin<CResponseShopUpgrade>(kOk + "00000001 00000002");
    // Unlike kRefused, this refusal still has the uin and one more int before its reason.
    EXPECT_EQ(Pin<CResponseBuyLobbyGoods>("0001 00000009 00000002 0001 61").m_szReasonMessage, "a");
    // The zeros on either side make sure that the two numbers come from the middle field.
    EXPECT_EQ(Pin<CNotifyPreparedItem>("00000009 0000 0002 00000001 00000002 0000").m_listPotion,
              Ints(1, 2));
    Pin<CResponseNewPlayerReward>(kOk + "00000001 0001 00000001 00000064");
}

}  // namespace
}  // namespace lodestep
