/*
 * Gives scripts access to the login, common, battle and player net logics. Each logic class is
 * registered with its callable methods, and the NetLogicManager module then supplies getters
 * through which a script obtains the shared object to call them on. Most methods are bound by
 * their address, while the few that take vectors go through lambdas that convert script lists
 * first. Script views get shortcuts of their own to the common and battle logics. BindNetLogics
 * performs all of this for one script state.
 */
#include <algorithm>

#include "services/logic/BattleNetLogic.h"
#include "services/logic/CommonNetLogic.h"
#include "services/logic/LoginNetLogic.h"
#include "services/logic/PlayerNetLogic.h"
#include "services/script/ServiceBindings.h"
#include "ui/script/IViewLua.h"
#include "ui/script/ScriptBinder.h"

namespace lodestep {

namespace {

// Applies Value::Int to each element in order, so {3, 5} becomes a vector of 3 and 5. Duplicates
// are kept, and an empty list gives an empty vector. The back inserter is needed because the
// vector starts with no elements to write to.
std::vector<int> Ints(const Args& list) {
    std::vector<int> values;
    std::ranges::transform(list, std::back_inserter(values), &Value::Int);
    return values;
}

// From {{id, count}, ...}.
std::vector<CPropInfo> Props(const Args& list) {
    std::vector<CPropInfo> props;
    // Reads the id at position 0 and the count at position 1 of each inner list: {{101, 2}, {102,
    // 1}} gives two entries, 101 twice and 102 once. Equal ids are not merged, and a flat list of
    // numbers does not fit, as each element is read as a list.
    for (const Value& pair : list) {
        props.push_back({pair.List()[0].Int(), pair.List()[1].Int()});
    }
    return props;
}

// Binds the requests a login screen can make. The numbered names, such as ReqLoginByAccount2, are
// separate entries and not overloads, so a script chooses between them by name.
void BindLoginNetLogic(ScriptState& state) {
    ScriptClass<LoginNetLogic>(state)
        .Method("ReqEnterLoginServer", &LoginNetLogic::ReqEnterLoginServer)
        .Method("EnterLoginServer", &LoginNetLogic::EnterLoginServer)
        .Method("ReqEnterGameServer", &LoginNetLogic::ReqEnterGameServer)
        .Method("ReqLoginByFennicAccount", &LoginNetLogic::ReqLoginByFennicAccount)
        .Method("ReqLoginBySDKAccount", &LoginNetLogic::ReqLoginBySDKAccount)
        .Method("ReqLoginMobilephone", &LoginNetLogic::ReqLoginMobilephone)
        .Method("ReqLoginMobilePhone2", &LoginNetLogic::ReqLoginMobilePhone2)
        .Method("ReqBindAccount", &LoginNetLogic::ReqBindAccount)
        .Method("ReqFormalBindAccount", &LoginNetLogic::ReqFormalBindAccount)
        .Method("ReqFormalBindAccount2", &LoginNetLogic::ReqFormalBindAccount2)
        .Method("ReqLoginByAccount", &LoginNetLogic::ReqLoginByAccount)
        .Method("ReqLoginByAccount2", &LoginNetLogic::ReqLoginByAccount2);
}

// A single entry, but the class still has to be registered, because both NetLogicManager and the
// script views hand out this logic object.
void BindCommonNetLogic(ScriptState& state) {
    ScriptClass<CommonNetLogic>(state).Method("SendGMCommand", &CommonNetLogic::SendGMCommand);
}

// The strings are what scripts call, so renaming a C++ method is harmless to them only as long as
// its string here stays the same.
void BindBattleNetLogic(ScriptState& state) {
    ScriptClass<BattleNetLogic>(state)
        .Method("RequestCommonChallenge", &BattleNetLogic::RequestCommonChallenge)
        .Method("RequestEliteChallenge", &BattleNetLogic::RequestEliteChallenge)
        .Method("ReqSceneMatch", &BattleNetLogic::ReqSceneMatch)
        .Method("ReqSceneLoadedProgress", &BattleNetLogic::ReqSceneLoadedProgress)
        .Method("CSReqLeaveScene", &BattleNetLogic::CSReqLeaveScene)
        .Method("RequestGameGuide", &BattleNetLogic::RequestGameGuide)
        .Method("RequestGetAttrInfo", &BattleNetLogic::RequestGetAttrInfo)
        .Method("ReqRevive", &BattleNetLogic::ReqRevive)
        .Method("RequestJumpToServer", &BattleNetLogic::RequestJumpToServer)
        .Method("RequestSkillToServer", &BattleNetLogic::RequestSkillToServer)
        .Method("RequestCommon", &BattleNetLogic::RequestCommon)
        .Method("PickUpItem", &BattleNetLogic::PickUpItem)
        .Method("RequestBuyShopGoods", &BattleNetLogic::RequestBuyShopGoods)
        .Method("RequestAltarRoomPray", &BattleNetLogic::RequestAltarRoomPray)
        .Method("RequestSceneUsePortal", &BattleNetLogic::RequestSceneUsePortal)
        .Method("BubbleFlowerInteract", &BattleNetLogic::BubbleFlowerInteract)
        .Method("CancelStun", &BattleNetLogic::CancelStun)
        .Method("SceneGameBalance", &BattleNetLogic::SceneGameBalance);
}

// Lists the requests only. The ListenTo methods, ResMailDate and RequestUpdateTaskStatus are left
// out, so scripts cannot register handlers, feed in a mail reply or report a task's status through
// this class. A new request on PlayerNetLogic is not visible to scripts until it gets an entry
// here, and one that takes a vector follows the lambdas below.
void BindPlayerNetLogic(ScriptState& state) {
    ScriptClass<PlayerNetLogic>(state)
        .Method("EnterRoomReq", &PlayerNetLogic::EnterRoomReq)
        .Method("ReqPlayerInfo", &PlayerNetLogic::ReqPlayerInfo)
        .Method("ReqGameDate", &PlayerNetLogic::ReqGameDate)
        .Method("ReqCreateRole", &PlayerNetLogic::ReqCreateRole)
        .Method("SendFinshGuid", &PlayerNetLogic::SendFinshGuid)
        .Method("SendGuidLog", &PlayerNetLogic::SendGuidLog)
        .Method("SendGuidReward", &PlayerNetLogic::SendGuidReward)
        .Method("ReqTalentUpgrade", &PlayerNetLogic::ReqTalentUpgrade)
        .Method("RequestGemInlay", &PlayerNetLogic::RequestGemInlay)
        .Method("RequestGemCompose", &PlayerNetLogic::RequestGemCompose)
        .Method("RequestUpdateRelicSlot", &PlayerNetLogic::RequestUpdateRelicSlot)
        .Method("RequestUpgradeRelic",
                [](PlayerNetLogic& logic, int uniqueKey, const Args& props) {
                    // The script passes {{id, count}, ...}, and Props turns it into the vector of
                    // CPropInfo that the request takes. The converted vector is a temporary that
                    // lives until the call returns.
                    logic.RequestUpgradeRelic(uniqueKey, Props(props));
                })
        .Method("RequestDrawRelic", &PlayerNetLogic::RequestDrawRelic)
        .Method(
            "RequestDecomposeRelic",
            [](PlayerNetLogic& logic, const Args& ids) { logic.RequestDecomposeRelic(Ints(ids)); })
        .Method("RequestExchangeRelic", &PlayerNetLogic::RequestExchangeRelic)
        .Method("RequestGetRelicFreeData", &PlayerNetLogic::RequestGetRelicFreeData)
        .Method("ReqGetTaskInfo", &PlayerNetLogic::ReqGetTaskInfo)
        .Method("RequestGetTaskAward", &PlayerNetLogic::RequestGetTaskAward)
        .Method("ReqDailyTask", &PlayerNetLogic::ReqDailyTask)
        .Method("RequestGetDailyTaskAward", &PlayerNetLogic::RequestGetDailyTaskAward)
        .Method("RequestGetAccumelateAward", &PlayerNetLogic::RequestGetAccumelateAward)
        .Method("RequestGetStarReward", &PlayerNetLogic::RequestGetStarReward)
        .Method("ReqMailData", &PlayerNetLogic::ReqMailData)
        .Method("MailReaded", &PlayerNetLogic::MailReaded)
        .Method("ReqMailReward", &PlayerNetLogic::ReqMailReward)
        .Method("ReqDeleteMail", &PlayerNetLogic::ReqDeleteMail)
        .Method("RequestGetTeamList", &PlayerNetLogic::RequestGetTeamList)
        .Method("RequestCreateTeam", &PlayerNetLogic::RequestCreateTeam)
        .Method("RequestJoinTeam", &PlayerNetLogic::RequestJoinTeam)
        .Method("RequestLeaveTeam", &PlayerNetLogic::RequestLeaveTeam)
        .Method("RequestKickTeamPlayer", &PlayerNetLogic::RequestKickTeamPlayer)
        .Method("RequestUpdateTeamMap", &PlayerNetLogic::RequestUpdateTeamMap)
        .Method("RequestUpdateTeamState", &PlayerNetLogic::RequestUpdateTeamState)
        .Method("RequestTeamStartGame", &PlayerNetLogic::RequestTeamStartGame)
        .Method("RequestCloseTeamEvent", &PlayerNetLogic::RequestCloseTeamEvent)
        .Method("RequestGetSelfTeam", &PlayerNetLogic::RequestGetSelfTeam)
        .Method("RequestTeamInviteRecommend", &PlayerNetLogic::RequestTeamInviteRecommend)
        .Method("RequestTeamInvite", &PlayerNetLogic::RequestTeamInvite)
        .Method("RequestGetFriendList", &PlayerNetLogic::RequestGetFriendList)
        .Method("RequestApplyFriend", &PlayerNetLogic::RequestApplyFriend)
        .Method("RequestDeleteFriendApply",
                [](PlayerNetLogic& logic, const Args& ids) {
                    // The script passes a flat list of uins, as for RequestDecomposeRelic, where
                    // the numbers are relic keys. An empty list is not held back here and still
                    // results in a request.
                    logic.RequestDeleteFriendApply(Ints(ids));
                })
        .Method("RequestAddFriend", &PlayerNetLogic::RequestAddFriend)
        .Method("RequestDeleteFriend", &PlayerNetLogic::RequestDeleteFriend)
        .Method("RequestGiveFriendGift", &PlayerNetLogic::RequestGiveFriendGift)
        .Method("RequestGetFriendGift", &PlayerNetLogic::RequestGetFriendGift)
        .Method("RequestGetRecommendFriend", &PlayerNetLogic::RequestGetRecommendFriend)
        .Method("RequestLobbyTalk", &PlayerNetLogic::RequestLobbyTalk)
        .Method("RequestPrivateTalk", &PlayerNetLogic::RequestPrivateTalk)
        .Method("RequestTeamTalk", &PlayerNetLogic::RequestTeamTalk)
        .Method("RequestLobbyEmoji", &PlayerNetLogic::RequestLobbyEmoji);
}

}  // namespace

// Registers the four classes first and then the functions that return them, so a script that gets
// a logic object finds its methods in place.
void BindNetLogics(ScriptState& state) {
    BindLoginNetLogic(state);
    BindCommonNetLogic(state);
    BindBattleNetLogic(state);
    BindPlayerNetLogic(state);

    // The getters are instantiations of the NetLogic template, passed as functions and not called
    // here. The object is thus fetched through NetLogic, the same way the C++ handlers reach it,
    // and scripts and C++ share one instance of each logic.
    ScriptModule(state, "NetLogicManager")
        .Function("GetLoginNetLogic", NetLogic<LoginNetLogic>)
        .Function("GetCommonNetLogic", NetLogic<CommonNetLogic>)
        .Function("GetBattleNetLogic", NetLogic<BattleNetLogic>)
        .Function("GetPlayerNetLogic", NetLogic<PlayerNetLogic>);
    // Lets a view call these getters on itself. The view argument is ignored, so every view gets
    // the same object as through NetLogicManager. The lambdas return a pointer because a lambda
    // without a stated return type would drop the reference and return a copy of the logic. The
    // login and player logics have no such shortcut and are reached through the module.
    ScriptClass<IViewLua>(state)
        .Method("GetCommonNetLogic", [](IViewLua&) { return &NetLogic<CommonNetLogic>(); })
        .Method("GetBattleNetLogic", [](IViewLua&) { return &NetLogic<BattleNetLogic>(); });
}

}  // namespace lodestep
