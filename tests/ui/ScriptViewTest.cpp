/*
 * Shows views whose behaviour is written in Lua and checks what reaches the script, and that the
 * view outlives a script that fails, is stopped or is missing. A test writes a template and a
 * script of the same name into its private content, shows the view, and reads what the script left
 * in globals such as Trace and Calls. The interpreter belongs to one LuaManager that lasts from
 * test to test, so it is restarted for a clean state, and a script must be in place before its
 * view is shown.
 */
#include "engine/base/Strings.h"
#include "engine/platform/Files.h"
#include "ui/ScratchContent.h"
#include "ui/script/LuaManager.h"

namespace lodestep {
namespace {

using testing::HasSubstr;

class ScriptViewTest : public ScratchContent {
protected:
    // The base class has copied the scripts by now, so the new interpreter starts from this test's
    // content.
    ScriptViewTest() { m_host.Restart(); }

    void ShowScripted(const std::string& script) {
        AddView("Scripted", R"(<Node name="Btn" style="PrimaryButton"/>)");
        // Trace starts as empty text because joining text to nil is an error in Lua. The prefix
        // adds no line break, so the script's own line numbers hold.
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
    // Opened again to try the second way out, Escape after the close button.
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
    // The event carries a host function, which the script calls with the event's type; AddMail
    // arrives as the 134 that the script listens for.
    SendLogicEvent(LogicEventType::AddMail, {[&](const Args& args) { heard = args[0].Int(); }});
    m_host.SafeDoString("GUIManager.HideView('Scripted')");
    // Destroys the view but not the interpreter, so the trace can still be read below.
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
                testing::AllOf(HasSubstr("UI/View/Scripted.lua:"), HasSubstr("in a click"),
                               HasSubstr("stack traceback")));
    PressEscape();
    EXPECT_THAT(TakeProblems(), HasSubstr("must return an EscapeState"));
    PressEscape();
    EXPECT_TRUE(IsVisible("Scripted"))
        << "it has left the order stack, but only it can hide itself";
}

TEST_F(ScriptViewTest, AViewSurvivesItsScriptBeingBrokenOrItsInterpreterRestarted) {
    AddView("Bare");
    // A template with no script beside it: the lack is logged, and the view shows all the same.
    Views().ShowView("Bare");
    EXPECT_THAT(TakeProblems(), HasSubstr("no script 'UI/View/Bare'"));
    EXPECT_TRUE(IsVisible("Bare"));

    ShowScripted(R"(
        function Scripted.Init() Scripted.CSBase:AddButtonListener("Btn", LuaManager.Restart) end
        function Scripted.OnHide() error("from the old interpreter") end
    )");
    Tap("Scripted/Btn");
    Views().GetLuaView("Scripted")->Hide();
    // The new interpreter has not loaded the view's script, and hiding the view does not bring it
    // in.
    EXPECT_FALSE(m_host.MyLuaEnv()->Globals().Table("Scripted"));
}

// As a screen without its template, a screen whose script never ends or grows without end is logged
// and the game goes on; the screen shows, without its script.
TEST_F(ScriptViewTest, AScriptPastItsBudgetIsStoppedAndItsViewGoesOnWithoutIt) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"Endless", "function Endless.Init()\n while true do end\n end",
         "UI/View/Endless.lua:3: the script was stopped: it ran for more than 2 s"},
        {"Greedy", "function Greedy.Init()\n local t = {} for i = 1, 1e10 do t[i] = i end\n end",
         "UI/View/Greedy.lua:3: the script was stopped: it held more than 64 MB"},
        {"Loading", "while true do end",
         "UI/View/Loading.lua:2: the script was stopped: it ran for more than 2 s"},
    };
    for (const auto& [view, script, stop] : cases) {
        AddView(view);
        Add("Lua/UI/View/" + view + ".lua",
            fmt::format("{0} = {{}} function {0}.OnShow() Shown = true end\n{1}", view, script));
        Views().ShowView(view);
        EXPECT_TRUE(IsVisible(view));
        const std::string problems = TakeProblems();
        EXPECT_THAT(problems, HasSubstr(stop));
        EXPECT_THAT(problems, HasSubstr("The view " + view + " goes on without its script"));
        // OnShow was defined before the script was stopped, and still it is not called.
        EXPECT_TRUE(m_host.MyLuaEnv()->Globals().Get("Shown").IsNull()) << view;
    }
    // The table that grew to 64 MB has been let go of, with no collection asked for here.
    EXPECT_LT(m_host.MyLuaEnv()->HeldBytes(), size_t{1} << 20);
}

// Stopped in a function that is called each frame, a script is let go of as a whole rather than
// stopped frame after frame.
TEST_F(ScriptViewTest, AScriptStoppedInPlayIsLetGoOfAsAWhole) {
    AddView("Ticking");
    Add("Lua/UI/View/Ticking.lua",
        "Ticking = {} function Ticking.Init() Ticking.CSBase.NeedUpdate = true end\n"
        "function Ticking.Update() while true do end end\n"
        "function Ticking.OnHide() Hidden = true end");
    Views().ShowView("Ticking");
    // The first update runs into the limit of 2 s.
    Step();
    const std::string problems = TakeProblems();
    EXPECT_THAT(
        problems,
        HasSubstr("UI/View/Ticking.lua:2: the script was stopped: it ran for more than 2 s"));
    EXPECT_THAT(problems, HasSubstr("The view Ticking goes on without its script"));
    // Another frame with nothing logged after it: the update is not tried again.
    Step();
    // Other scripts still run in the same interpreter, and this one hides the view without its
    // OnHide being called.
    m_host.SafeDoString("GUIManager.HideView('Ticking')");
    EXPECT_EQ(TakeProblems(), "");
    EXPECT_FALSE(IsVisible("Ticking"));
    EXPECT_TRUE(m_host.MyLuaEnv()->Globals().Get("Hidden").IsNull());
}

// Each view below is a window with a button; its script is given the view's name as V.
class ScriptedWindowTest : public ScriptViewTest {
protected:
    void AddWindow(const std::string& view, const char* script) {
        // The template names no close button; the Window style brings the Btn_Close that the tests
        // tap.
        AddView(view, R"(<Node name="Img_Bg" style="Window" title="窗" size="600 400">)"
                      R"(<Node name="Btn" style="PrimaryButton"/></Node>)");
        // A null script leaves the file out altogether, which is not the same as an empty file.
        if (script != nullptr) {
            Add("Lua/UI/View/" + view + ".lua",
                fmt::format("{0} = {{}} local V = {0}\n{1}", view, script));
        }
    }
    std::string Calls() { return m_host.MyLuaEnv()->Globals().Get("Calls").Text(); }
};

// A script stopped in Init, as the sample NoticeView with an endless loop or a table that grows
// without end, or a script that is not there, leaves its view to its template; so does one stopped
// later, in its button's function. The player can still close the view, by Escape or by the
// window's close button. A script that works is left to close its view itself.
TEST_F(ScriptedWindowTest, AViewWithoutItsScriptStillClosesByEscapeAndItsCloseButton) {
    // Reads the shipped script rather than the private copy, because the first case overwrites
    // that copy.
    const std::string noticeView =
        ReadFile(Assets::DefaultFolder() / "Resources/Lua/UI/View/NoticeView.lua").value();
    const auto inNoticeInit = [&](std::string_view code) {
        const std::string init = "NoticeView.content = view:GetChild";
        // Puts the code before the line that looks up the content, so the script is stopped part
        // way through its Init.
        return Replace(noticeView, init, std::string(code) + "\n    " + init);
    };
    struct Case {
        const char* name;
        std::string view;
        std::string script;  // the view's whole script, or none
        // Whether the view is expected to be without its script by the time it is closed; if so,
        // Escape and the close button must both hide it.
        bool withoutScript;
    };
    const Case cases[] = {
        {"an endless loop", "NoticeView", inNoticeInit("while true do end"), true},
        {"a table without end", "NoticeView",
         inNoticeInit("local t = {} for i = 1, 1e10 do t[i] = i end"), true},
        {"no script", "Bare", "", true},
        {"stopped in a click", "Clicked",
         "function Clicked.Init() Clicked.CSBase:AddButtonListener('Img_Bg/Btn', function() "
         "local t = {} for i = 1, 1e10 do t[i] = i end end) end",
         true},
        {"working", "Working", "function Working.OnShow() Shown = true end", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.view == "NoticeView") {
            Add("Lua/UI/View/NoticeView.lua", c.script);
            // A script is loaded once for each interpreter, and two cases use this name, so a
            // restart is needed for the changed file to be read.
            m_host.Restart();
        } else {
            AddWindow(c.view, c.script.empty() ? nullptr : c.script.c_str());
        }
        const std::string close = c.view + "/Img_Bg/Btn_Close";
        Views().ShowView(c.view);
        if (c.view == "Clicked") {
            // Runs the endless table, after which this view too is without its script.
            Tap("Clicked/Img_Bg/Btn");
        }
        // Drops the reports of the stop or the missing script, so that the check at the end of the
        // case covers what happens from here on.
        TakeProblems();
        ASSERT_TRUE(IsVisible(c.view));
        PressEscape();
        // The working script defines no answer to Escape that hides its view, so that view stays
        // up.
        EXPECT_EQ(IsVisible(c.view), !c.withoutScript) << "after Escape";
        // Escape may have hidden the view, so it is shown again for the close button to be tried.
        Views().ShowView(c.view);
        Tap(close);
        EXPECT_EQ(IsVisible(c.view), !c.withoutScript) << "after its close button";
        // Takes down the view that its script left up; for the others, hiding a second time must
        // log nothing.
        Views().GetLuaView(c.view)->Hide();
        EXPECT_EQ(TakeProblems(), "");
        // Clears away this case's views, so the next starts without them.
        Views().Release();
        Step();
    }
}

// Once a script is stopped, nothing that it registered, for a button, a timer or the events of
// its view, is called again: each would only be stopped once more, taking its time each time.
TEST_F(ScriptedWindowTest, NothingThatAStoppedScriptRegisteredIsCalledAgain) {
    AddWindow("Stopped", R"(
        local function Call(what) return function() _G.Calls = (_G.Calls or '') .. what .. ' ' end end
        V.OnReceiveLogicEvent, V.Update, V.OnHide = Call('event'), Call('update'), Call('hide')
        function V.Init()
            V.CSBase:AddButtonListener('Img_Bg/Btn', Call('click'))
            V.CSBase:AddUIClickListener('Img_Bg/Img_TitlePlate', Call('press'))
            TimerManager.AddTimerRepeat('tick', 0.05, V.CSBase, Call('timer'))
            V.CSBase:AddLogicEventListener(134)
            V.CSBase.NeedUpdate = true
            local t = {} for i = 1, 1e10 do t[i] = i end
        end
    )");
    Views().ShowView("Stopped");
    EXPECT_THAT(TakeProblems(), HasSubstr("The view Stopped goes on without its script"));

    // From here each kind of registration is given its chance: the click, the press, the timer,
    // the event, the updates of the frames between, and the hide.
    Tap("Stopped/Img_Bg/Btn");
    Tap("Stopped/Img_Bg/Img_TitlePlate");
    // Time enough for a timer of 0.05 s to fire several times.
    Wait(0.2);
    SendLogicEvent(LogicEventType::AddMail, {});
    PressEscape();
    EXPECT_FALSE(IsVisible("Stopped"));
    // Calls was never set, and reads as empty text.
    EXPECT_EQ(Calls(), "");
    EXPECT_EQ(TakeProblems(), "");
    EXPECT_LT(m_host.MyLuaEnv()->HeldBytes(), size_t{1} << 20);
}

// As many editors write them, and with their name as the file that an error names.
TEST_F(ScriptViewTest, AScriptMayOpenWithAByteOrderMarkAndEndItsLinesTheWindowsWay) {
    Add("Lua/Common/Main.lua",
        "\xef\xbb\xbf-- the start script\r\nLuaManager.HasGameStart = true\r\n"
        "Trace = [[a\r\nb]]\r\nerror('on the fifth line')\r\n");
    // The start script runs when the interpreter starts, so the replaced file takes effect here.
    m_host.Restart();
    EXPECT_TRUE(m_host.HasGameStart);
    EXPECT_EQ(Trace(), "a\nb");
    EXPECT_THAT(TakeProblems(),
                HasSubstr("LuaEnv exception : Common/Main.lua:5: on the fifth line"));
}

TEST_F(ScriptViewTest, ModulesLoadOnceUnlessReloadedAndTheirNamesAreNotCode) {
    Add("Lua/Common/Count.lua", "Trace = (Trace or '') .. 'x'");
    m_host.LoadScript("Common.Count");
    // Already loaded, so the script does not run again; the reload after it does run it, which
    // makes the two marks.
    m_host.LoadScript("Common.Count");
    m_host.ReloadScript("Common.Count");
    // Pasted into a line of source, this name would close its quotes and set Trace. It is looked
    // up as a name instead, and no script is found.
    m_host.LoadScript("Common/Main') Trace = ('injected");
    EXPECT_THAT(TakeProblems(), HasSubstr("no script"));
    EXPECT_EQ(Trace(), "xx");
    m_host.AssetBundStart();
    // Found although the case differs from the file's name and the ending is left out.
    EXPECT_TRUE(m_host.GetTextAssetByPath("COMMON/count"));
}

}  // namespace
}  // namespace lodestep
