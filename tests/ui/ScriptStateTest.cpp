/*
 * Tests the Lua interpreter on its own, without a world or an interface: what a script can reach
 * in the host, how failures are reported, how a time or memory budget stops it, and which side may
 * outlive the other. The fixture binds two host types, sets the global "boss", and runs source
 * text whose effects are read from host objects or the log. The budget tests build their own
 * states with small limits instead.
 */
#include <gmock/gmock.h>

#include <thread>

#include "support/LogCapture.h"
#include "ui/script/ScriptBinder.h"

namespace lodestep {
namespace {

using testing::HasSubstr;

enum class Mood { Calm, Angry };

struct Monster : Object {
    // The conditional is the whole right side of the subtraction: with 10 left, an angry hit of 2
    // leaves 6.
    int Hurt(int damage, Mood mood) { return m_hp -= mood == Mood::Angry ? 2 * damage : damage; }

    int m_hp = 10;
};

// Not bound itself: scripts reach its members through the binding of its base, Monster.
struct Boss : Monster {};

// Not an Object, unlike Monster; a script holds one as a value it was given.
struct Loot {
    int m_gold = 0;
};

class ScriptStateTest : public testing::Test {
protected:
    ScriptStateTest() {
        ScriptClass<Monster>(*m_state).Method("Hurt", &Monster::Hurt).Field("hp", &Monster::m_hp);
        ScriptClass<Loot>(*m_state).Field("gold", &Loot::m_gold);
        // A plain pointer: the fixture keeps ownership and may destroy the boss while a script can
        // still name it.
        m_state->Globals().Set("boss", m_boss.get());
    }

    bool Run(std::string_view source) { return m_state->Run(source, "test").has_value(); }

    LogCapture m_log;
    std::unique_ptr<Boss> m_boss = std::make_unique<Boss>();
    // Declared last and so destroyed first, before the boss that its globals point to and the log
    // it may write to.
    std::unique_ptr<ScriptState> m_state = std::make_unique<ScriptState>("Test");
};

TEST_F(ScriptStateTest, BindsMethodsFieldsAndModules) {
    std::string title = "old";
    ScriptModule(*m_state, "Game")
        .Variable("title", title)
        .Function("Drop", [](int gold) { return Loot{gold}; })
        .Function("Count",
                  [](const Loot& loot) {
                      return std::vector{loot.m_gold, 1};
                  })
        .Function("Twice", [](Vector2 point) { return point * 2.0f; });
    EXPECT_TRUE(Run(R"(
        assert(boss:Hurt(2, 1) == 6 and boss.hp == 6 and boss.unknown == nil)
        boss.hp = 3
        Game.title = Game.title .. "er"
        local loot = Game.Drop(4)
        loot.gold = loot.gold + 1
        assert(Game.Count(loot)[1] == 5 and Game.Twice({x = 1, y = 2}).y == 4)
    )")) << m_log.Problems();
    EXPECT_EQ(m_boss->m_hp, 3);
    EXPECT_EQ(title, "older");
}

TEST_F(ScriptStateTest, EveryFailureIsLoggedWithATracebackAndTheStateGoesOn) {
    BindGlobal(*m_state, "Fail", [](const Value&) { throw std::runtime_error("from the host"); });
    const std::pair<const char*, const char*> cases[] = {
        {"this is not Lua", "test:1:"},
        {"boss:Hurt('much', 0)", "bad argument #2 (int expected)"},
        {"boss.Hurt(nil, 1, 0)", "bad argument #1"},
        {"boss.Hurt = 1", "'Hurt' cannot be set"},
        {"Fail()", "from the host"},
        {"local t = {} t[1] = t Fail(t)", "nested too deeply"},
        {"require 'Missing'", "no script 'Missing'"},
        {"error({})", "table"},
        {"\x1bLua", "binary chunk"},
    };
    for (const auto& [source, message] : cases) {
        // A fresh capture for each case, so that one message cannot satisfy the next check.
        const LogCapture log;
        EXPECT_FALSE(Run(source)) << source;
        EXPECT_THAT(log.Problems(),
                    testing::AllOf(testing::StartsWith("Test exception : "), HasSubstr(message),
                                   HasSubstr("stack traceback")));
    }
    // The boss still has 10, so none of the failed calls changed it before it was refused.
    EXPECT_TRUE(Run("assert(boss.hp == 10)"));
}

TEST_F(ScriptStateTest, SourceTextMayOpenWithAByteOrderMark) {
    // The space after the mark ends its last hex escape; without it the b of boss would be read as
    // another hex digit.
    EXPECT_TRUE(Run("\xef\xbb\xbf boss.hp = 4\r\n")) << m_log.Problems();
    EXPECT_EQ(m_boss->m_hp, 4);
}

// However the script tries to go on, and whether its time goes to Lua or to a library function.
// Each case goes past one of the budget's two sides and comes nowhere near the other, on any
// machine.
TEST(ScriptBudget, AScriptThatGoesPastItIsStoppedWithItsPlaceAndTheStateGoesOn) {
    // Short in time, with 256 MB to spare; the next is small in memory, 4 MB, with a minute to
    // spare.
    constexpr ScriptBudget kShort{std::chrono::milliseconds(50), size_t{256} << 20};
    constexpr ScriptBudget kSmall{std::chrono::seconds(60), size_t{4} << 20};
    const std::tuple<ScriptBudget, const char*, const char*> cases[] = {
        {kShort, "while true do end",
         "budget:1: the script was stopped: it ran for more than 0.05 s"},
        {kShort, "\nwhile true do pcall(function() while true do end end) end", "budget:2: "},
        {kShort, "coroutine.wrap(function() while true do end end)()", "ran for more than 0.05 s"},
        {kShort, "while true do pcall(string.rep, 'x', 1e9) end", "ran for more than 0.05 s"},
        {kSmall, "local t = {} for i = 1, 1e10 do t[i] = i end",
         "budget:1: the script was stopped: it held more than 4 MB"},
        {kSmall, "local s = string.rep('x', 1e9)",
         "budget: the script was stopped: it held more than 4 MB"},
        {kSmall, "Words = {} for i = 1, 1e10 do Words[i] = 'word' .. i end", "held more than 4 MB"},
    };
    for (const auto& [budget, source, stop] : cases) {
        SCOPED_TRACE(source);
        ScriptState state("Test", {}, budget);
        const LogCapture log;
        EXPECT_FALSE(state.Run(source, "budget"));
        EXPECT_THAT(state.Stopped(), HasSubstr(stop));
        EXPECT_THAT(log.Problems(), testing::StartsWith("Test exception : "));
        EXPECT_THAT(log.Problems(), HasSubstr(stop));

        // One case grows a global table, which would stay reachable until it is cleared here.
        state.Run("Words = nil", "after");
        state.CollectGarbage();
        EXPECT_TRUE(state.Run("local t = {} for i = 1, 1000 do t[i] = i end", "after"));
        // A new run starts with a new budget and clears the reason for the last stop.
        EXPECT_EQ(state.Stopped(), "");
        EXPECT_LT(state.HeldBytes(), size_t{1} << 20);
    }
}

TEST(ScriptBudget, TheHostsOwnTimeIsNotTheScripts) {
    ScriptState state("Test", {}, ScriptBudget{std::chrono::milliseconds(100), size_t{4} << 20});
    BindGlobal(state, "Wait", [] { std::this_thread::sleep_for(std::chrono::milliseconds(60)); });
    // The waits take 180 ms, more than the whole 100 ms. The loop after them keeps the script
    // running, so it would be stopped there if the waits were counted.
    EXPECT_TRUE(state.Run("for i = 1, 3 do Wait() end for i = 1, 1e5 do end", "host"));
    EXPECT_EQ(state.Stopped(), "");
}

// The host keeps the scripts' functions, as a button or a timer does. Those of an owner whose call
// was stopped do nothing when called, and what they held is let go of; another owner's go on. The
// state's own functions are those of calls for no owner, and a new owner of its own takes over.
TEST(ScriptBudget, AStoppedCallLetsGoOfAllThatItsOwnerMade) {
    ScriptState state("Test", {}, ScriptBudget{std::chrono::seconds(60), size_t{4} << 20});
    std::vector<std::function<void()>> kept;
    BindGlobal(state, "Keep", [&](std::function<void()> callback) { kept.push_back(callback); });
    ASSERT_TRUE(
        state.Run("function Call(what) return function() Calls = Calls .. what end end "
                  "Calls = '' Grow = function() local t = {} for i = 1, 1e10 do t[i] = i end end",
                  "set-up"));
    const auto CallAll = [&] {
        state.Globals().Set("Calls", "");
        // Works on a copy because a callback may call Keep, and growing the vector would upset the
        // loop over it.
        for (const auto& callback : std::vector(kept)) {
            callback();
        }
        return state.Globals().Get("Calls").Text();
    };
    const auto other = std::make_shared<ScriptOwner>();
    const auto greedy = std::make_shared<ScriptOwner>();
    std::vector<std::string> told;
    greedy->m_OnStopped = [&](const std::string& reason) { told.push_back(reason); };
    state.RunAs(other, [&] { state.Run("Keep(Call('other '))", "other"); });
    state.RunAs(greedy, [&] {
        state.Run(
            "local held = string.rep('x', 1e6) "
            "Keep(function() Calls = Calls .. 'greedy ' .. #held .. ' ' end) "
            "Keep(function() Keep(Call('made later ')) Grow() end)",
            "greedy");
    });
    state.Run("Keep(Call('own '))", "own");
    // The greedy owner's first function still ran, with its million characters, because the stop
    // came in its second.
    EXPECT_EQ(CallAll(), "other greedy 1000000 own ");
    EXPECT_THAT(told, testing::ElementsAre(HasSubstr("it held more than 4 MB")));
    EXPECT_EQ(greedy->Stopped(), told.at(0));
    EXPECT_EQ(other->Stopped(), "");
    EXPECT_EQ(CallAll(), "other own ");
    state.CollectGarbage();
    // Half a megabyte is less than the held string alone, so that string is gone although the host
    // still keeps the functions.
    EXPECT_LT(state.HeldBytes(), size_t{512} << 10);

    // Stops the state's own owner: "own" falls silent, and "anew", kept afterwards, belongs to its
    // successor.
    EXPECT_FALSE(state.Run("Grow()", "own"));
    state.Run("Keep(Call('anew '))", "own");
    EXPECT_EQ(CallAll(), "other anew ");
    // The stop for another owner did not reach the greedy one's handler.
    EXPECT_EQ(told.size(), 1U);
}

TEST_F(ScriptStateTest, ADestroyedObjectIsAScriptError) {
    m_boss.reset();
    // The script's global still names the boss, and the call must end as an error instead of
    // reaching freed memory.
    EXPECT_FALSE(Run("boss:Hurt(1, 0)"));
    EXPECT_THAT(m_log.Problems(), HasSubstr("has been destroyed"));
}

TEST_F(ScriptStateTest, ACallbackOutlivesItsCoroutineButNotItsInterpreter) {
    std::function<void(int)> kept;
    BindGlobal(*m_state, "Keep", [&](std::function<void(int)> callback) { kept = callback; });
    // The function is made inside a coroutine that has ended by the time it is called, so it must
    // not depend on that coroutine.
    ASSERT_TRUE(Run("coroutine.wrap(function() Keep(function(hp) boss.hp = hp end) end)()"));
    m_state->CollectGarbage();
    kept(7);
    m_state.reset();
    // Without its interpreter the callback does nothing, and the 7 stays.
    kept(8);
    EXPECT_EQ(m_boss->m_hp, 7);
}

TEST_F(ScriptStateTest, AScriptMayDestroyItsOwnState) {
    BindGlobal(*m_state, "Restart", [&] { m_state.reset(); });
    // The state is reset in the middle of its own run, yet the next statement still works, so the
    // interpreter must last until the running call returns.
    EXPECT_TRUE(Run("Restart() boss.hp = 1"));
    EXPECT_EQ(m_boss->m_hp, 1);
}

}  // namespace
}  // namespace lodestep
