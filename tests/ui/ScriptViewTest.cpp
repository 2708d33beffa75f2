#include "ui/ScratchContent.h"
#include "ui/script/LuaManager.h"

namespace lodestep {
namespace {

using testing::HasSubstr;

class ScriptViewTest : public ScratchContent {
protected:
    ScriptViewTest() { m_host.Restart(); }

    void ShowScripted(const std::string& script) {
        AddView("Scripted", R"(<Node name="Btn" style="PrimaryButton"/>)");
        Add("Lua/UI/View/Scripted.lua", "Scripted = {} Trace = '' " + script);
        Views().ShowView("Scripted");
    }
    std::string Trace() { return m_host.MyLuaEnv()->Globals().Get("Trace").Text(); }

    LuaManager& m_host = LuaManager::Instance();
};

TEST_F(ScriptViewTest, TheShippedScriptsRun) {
    EXPECT_TRUE(m_host.HasGameStart);
    m_host.SafeDoString(
        R"(LogicEventDispatcher.SendLogicEventForce("NoticeView", 0, {"今晚矿洞检修。"}))");
    Screenshot("notice");
    EXPECT_EQ(TextAt("NoticeView/Img_Bg/Img_Paper/Txt_Content"), "今晚矿洞检修。");
    Tap("NoticeView/Img_Bg/Btn_Close");
    EXPECT_FALSE(IsVisible("NoticeView"));
    Views().ShowView("NoticeView");
    PressEscape();
    EXPECT_FALSE(IsVisible("NoticeView"));
}

TEST_F(ScriptViewTest, AScriptHearsItsViewsWholeLife) {
    ShowScripted(R"(
        for _, name in ipairs{"OnShow", "OnHide", "OnDestroy"} do
            Scripted[name] = function() Trace = Trace .. name .. " " end
        end
        function Scripted.Init()
            Scripted.CSBase.NeedUpdate = true
            Scripted.CSBase:AddLogicEventListener(134)
        end
        function Scripted.Update()
            Scripted.CSBase.NeedUpdate = false
            TimerManager.AddTimer("t", 0.05, Scripted.CSBase, function() Trace = Trace .. "timer " end)
        end
        function Scripted.OnReceiveLogicEvent(package) package.EventObject[1](package.EventType) end
    )");
    Wait(0.2);
    int heard = 0;
    SendLogicEvent(LogicEventType::AddMail, {[&](const Args& args) { heard = args[0].Int(); }});
    m_host.SafeDoString("GUIManager.HideView('Scripted')");
    Views().Release();
    EXPECT_EQ(heard, 134);
    EXPECT_EQ(Trace(), "OnShow timer OnHide OnDestroy ");
}

TEST_F(ScriptViewTest, ErrorsInCallbacksAreLoggedAndABadEscapeAnswerMeansHide) {
    ShowScripted(R"(
        function Scripted.Init() Scripted.CSBase:AddButtonListener("Btn", function() error("in a click") end) end
        function Scripted.OnEscape() return 7 end
    )");
    Tap("Scripted/Btn");
    EXPECT_THAT(TakeProblems(),
                testing::AllOf(HasSubstr("UI/View/Scripted:"), HasSubstr("in a click"),
                               HasSubstr("stack traceback")));
    PressEscape();
    EXPECT_THAT(TakeProblems(), HasSubstr("must return an EscapeState"));
    PressEscape();
    EXPECT_TRUE(IsVisible("Scripted"))
        << "it has left the order stack, but only it can hide itself";
}

TEST_F(ScriptViewTest, AViewSurvivesItsScriptBeingBrokenOrItsInterpreterRestarted) {
    AddView("Bare");
    Views().ShowView("Bare");
    EXPECT_THAT(TakeProblems(), HasSubstr("no script 'UI/View/Bare'"));
    EXPECT_TRUE(IsVisible("Bare"));

    ShowScripted(R"(
        function Scripted.Init() Scripted.CSBase:AddButtonListener("Btn", LuaManager.Restart) end
        function Scripted.OnHide() error("from the old interpreter") end
    )");
    Tap("Scripted/Btn");
    Views().GetLuaView("Scripted")->Hide();
    EXPECT_FALSE(m_host.MyLuaEnv()->Globals().Table("Scripted"));
}

TEST_F(ScriptViewTest, ModulesLoadOnceUnlessReloadedAndTheirNamesAreNotCode) {
    Add("Lua/Common/Count.lua", "Trace = (Trace or '') .. 'x'");
    m_host.LoadScript("Common.Count");
    m_host.LoadScript("Common.Count");
    m_host.ReloadScript("Common.Count");
    m_host.LoadScript("Common/Main') Trace = ('injected");
    EXPECT_THAT(TakeProblems(), HasSubstr("no script"));
    EXPECT_EQ(Trace(), "xx");
    m_host.AssetBundStart();
    EXPECT_TRUE(m_host.GetTextAssetByPath("COMMON/count"));
}

}  // namespace
}  // namespace lodestep
