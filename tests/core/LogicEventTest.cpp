/*
 * Exercises the event bus and the Value type that carries its arguments. Handlers append marks to
 * a string, so one comparison shows which ran, in what order and with what argument. The tests pin
 * down what happens when handlers change the bus during a delivery. The bus is a singleton, so
 * handlers left behind would reach the next test.
 */
#include <gmock/gmock.h>

#include "core/LogicEventDispatcher.h"
#include "support/LogCapture.h"

namespace lodestep {
namespace {

constexpr LogicEventType kEvent = LogicEventType::UpdateTask;

struct Listener : Object {
    // Reads the first argument, so an event heard by this handler must be sent with at least one.
    void First(const EventPackage& package) { m_heard += "1" + package.EventObject[0].Text(); }
    void Second(const EventPackage&) { m_heard += "2"; }

    std::string m_heard;
};

class LogicEventTest : public testing::Test {
protected:
    // Runs before m_listener is destroyed, so the bus is emptied while the owner is still alive.
    ~LogicEventTest() override { m_bus.Dispose(); }

    LogicEventDispatcher& m_bus = LogicEventDispatcher::Instance();
    Listener m_listener;
};

// The repeated registration of First counts once. Event a adds "1a2" to the listener, then b and c
// add "2" each, giving "1a222". An event value without handlers is harmless.
TEST_F(LogicEventTest, HandlersAreEqualByOwnerAndOperation) {
    Listener other;
    m_bus.AddListener(kEvent, &m_listener, &Listener::First);
    m_bus.AddListener(kEvent, &m_listener, &Listener::First);
    m_bus.AddListener(kEvent, &m_listener, &Listener::Second);
    m_bus.AddListener(kEvent, &other, &Listener::First);
    SendLogicEvent(kEvent, {"a"});
    m_bus.RemoveListener(kEvent, &m_listener, &Listener::First);
    SendLogicEvent(kEvent, {"b"});
    m_bus.RemoveListener(&other);
    SendLogicEvent(kEvent, {"c"});
    SendLogicEvent(static_cast<LogicEventType>(-7));
    EXPECT_EQ(m_listener.m_heard, "1a222");
    EXPECT_EQ(other.m_heard, "1a1b");
}

// Removal moves the following handler into the slot just visited, so the delivery passes over it:
// "a" is missed and "b" is heard.
TEST_F(LogicEventTest, AHandlerThatRemovesItselfMakesTheNextMissThatDelivery) {
    Object quitter;
    m_bus.AddListener(kEvent, &quitter,
                      [&](const EventPackage&) { m_bus.RemoveListener(&quitter); });
    m_bus.AddListener(kEvent, &m_listener, &Listener::First);
    SendLogicEvent(kEvent, {"a"});
    SendLogicEvent(kEvent, {"b"});
    EXPECT_EQ(m_listener.m_heard, "1b");
}

TEST_F(LogicEventTest, AHandlerAddedInADeliveryHearsItAndADeadOwnerDoesNot) {
    auto mortal = std::make_unique<Object>();
    m_bus.AddListener(kEvent, &m_listener, [&](const EventPackage&) {
        // The owner dies before its handler's turn, so the bus has to check owners as it goes, not
        // once at the start.
        mortal.reset();
        m_bus.AddListener(kEvent, &m_listener, &Listener::Second);
    });
    m_bus.AddListener(kEvent, mortal.get(), [](const EventPackage&) { ADD_FAILURE(); });
    SendLogicEvent(kEvent);
    EXPECT_EQ(m_listener.m_heard, "2");
}

TEST_F(LogicEventTest, DisposingEndsTheDeliveryUnderWay) {
    m_bus.AddListener(kEvent, &m_listener, [&](const EventPackage&) {
        // The handler goes on using its own captures after Dispose, so the bus must keep the
        // running callable alive. The two handlers added next miss "a" and hear "b".
        m_bus.Dispose();
        m_bus.AddListener(kEvent, &m_listener, &Listener::First);
        m_bus.AddListener(kEvent, &m_listener, &Listener::Second);
    });
    SendLogicEvent(kEvent, {"a"});
    SendLogicEvent(kEvent, {"b"});
    EXPECT_EQ(m_listener.m_heard, "1b2");
}

TEST(ValueTest, CarriesEveryKindOfArgument) {
    struct Record {
        int m_id;
    };
    auto object = std::make_unique<Listener>();
    int calls = 0;
    // The object argument does not keep its target alive: once the object is destroyed, As gives
    // null, not a dangling pointer.
    const Args args{kEvent,    1.5f,         "text",           Vector2(1, 2),
                    Record{7}, object.get(), [&] { ++calls; }, Value(Args{3})};
    EXPECT_EQ(args[0].Enum<LogicEventType>(), kEvent);
    EXPECT_EQ(args[1].Int(), 1);
    EXPECT_EQ(args[1].Text(), "1.5");
    EXPECT_EQ(args[3].Vec3(), Vector3(1, 2, 0));
    EXPECT_EQ(args[4].Get<Record>()->m_id, 7);
    EXPECT_EQ(args[5].As<Listener>(), object.get());
    object.reset();
    EXPECT_EQ(args[5].As<Listener>(), nullptr);
    args[6].Callback()();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(args[7].List()[0].Float(), 3.0f);

    const LogCapture log;
    // An index past the end reads as zero without a message, whereas text that is no number also
    // gives zero but is logged.
    EXPECT_EQ(args[99].Int(), 0);
    EXPECT_EQ(log.Problems(), "");
    EXPECT_EQ(args[2].Int(), 0);
    EXPECT_EQ(log.Problems(), "The argument 'text' is not a number\n");
}

TEST(ValueTest, AbsentArraysAndEmptyCallbacksAreNull) {
    // A default Args stands for no array at all, while Args::Empty() is an array that is present
    // and has no elements.
    EXPECT_TRUE(Value(Args()).IsNull());
    EXPECT_TRUE(Value(Args::Empty()).List().IsPresent());
    EXPECT_TRUE(Value(CommonVoidDelegate()).IsNull());
}

}  // namespace
}  // namespace lodestep
