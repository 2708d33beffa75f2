/*
 * Runs short scripts against the bound services, to show that script values arrive as the right
 * C++ types and that results find their way back. Bindings go into a ScriptState before it runs
 * anything; afterwards a test checks the message sent, or the globals the script left behind.
 */
#include "engine/objects/Node.h"
#include "net/HttpServer.h"
#include "protocol/lobby/ProgressionMessages.h"
#include "services/AccountManager.h"
#include "services/ServicesFixture.h"
#include "services/script/ServiceBindings.h"
#include "support/LoopbackHttpServer.h"
#include "ui/script/ScriptState.h"

namespace lodestep {
namespace {

using ServiceScripts = LoggedInFixture;

TEST_F(ServiceScripts, SendRequests) {
    ScriptState state("test");
    BindNetLogics(state);
    ASSERT_TRUE(
        state.Run("NetLogicManager.GetPlayerNetLogic():RequestUpgradeRelic(4, {{5, 6}})", ""));
    EXPECT_THAT(Expect<CRequestUpgradeRelic>().m_astProp, testing::ElementsAre(CPropInfo{5, 6}));
}

TEST_F(ServiceScripts, LogInByPhone) {
    // The script's web call needs an HttpServer component living on a node.
    Node::Create("Entry").AddComponent<HttpServer>();
    LoopbackHttpServer web;
    web.Serve("/sms", R"({"status":"success","mobile":"555"})");
    ScriptState state("test");
    BindAccountServices(state);
    state.Globals().Set("url", web.Url("/sms"));
    // The callback sets `saved` last and without `local`, so it becomes a global that C++ can
    // read, and its presence means the login reply was handled and the account stored.
    ASSERT_TRUE(state.Run(R"(
        HttpServer.SendWebForm(url, {{"mobile", 555}}, function(text)
            AccountManager.ResponseMobilephoneLogin(text)
            AccountManager.AddOlvaneMobileAccount(AccountManager.MsgLoginMobilenum, false)
            saved = AccountManager.GetOlvaneAccountList()[1].uid
        end, true))",
                          ""));
    Await([&] { return !state.Globals().Get("saved").IsNull(); });
    EXPECT_EQ(state.Globals().Get("saved").Text(), "555");
    // The script passes 555 as a number, and the form carries it as text.
    EXPECT_EQ(web.TakeRequests().at(0).m_Body, "mobile=555");
}

}  // namespace
}  // namespace lodestep
