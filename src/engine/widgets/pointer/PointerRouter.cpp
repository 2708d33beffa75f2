#include "engine/widgets/pointer/PointerRouter.h"

#include <algorithm>
#include <utility>

#include "engine/base/Guard.h"
#include "engine/input/Input.h"
#include "engine/widgets/WidgetTree.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/pointer/HitTest.h"

namespace lodestep {
namespace {

// In screen units. A press that wanders less than this is still a click.
constexpr float kScrollThreshold = 10.0f;

void ForEachHandler(const Handle<Node>& node, const auto& visit) {
    if (!node) {
        return;
    }
    node->ForEachComponent<Component>([&](Component& component) {
        auto* handler = dynamic_cast<PointerHandler*>(&component);
        if (handler && component.IsRunning()) {
            Guarded(typeid(component), [&] { visit(*handler); });
        }
    });
}

void Send(const Handle<Node>& node, void (PointerHandler::*callback)(const PointerEvent&),
          const PointerEvent& event) {
    ForEachHandler(node, [&](PointerHandler& handler) { (handler.*callback)(event); });
}

bool AnyHandler(const Handle<Node>& node, const auto& matches) {
    bool found = false;
    ForEachHandler(node, [&](const PointerHandler& handler) { found = found || matches(handler); });
    return found;
}

Handle<Node> NodeAt(Vector2 point) {
    const Handle<Graphic> graphic = TopGraphicAt(point);
    return graphic ? &graphic->GetNode() : nullptr;
}

Handle<Node> ReceiverFor(Handle<Node> node) {
    while (node && !AnyHandler(node, [](const PointerHandler&) { return true; })) {
        node = node->Parent();
    }
    return node;
}

// The innermost one around `node` that `accepts`.
ScrollView* FindScrollView(Handle<Node> node, const auto& accepts) {
    for (; node; node = node->Parent()) {
        ScrollView* view = FindEnabled<ScrollView>(*node);
        if (view && accepts(*view)) {
            return view;
        }
    }
    return nullptr;
}

void RouteWheel(const Handle<Node>& underMouse) {
    const auto canScroll = [](const ScrollView& view) {
        return view.CanScroll({0, 1}) || view.CanScroll({1, 0});
    };
    if (ScrollView* view = Input::Wheel() != 0 ? FindScrollView(underMouse, canScroll) : nullptr) {
        view->ScrollByWheel(Input::Wheel());
    }
}

}  // namespace

void PointerRouter::Route() {
    s_PressedOverUi = false;
    DropStalePresses();
    for (const PointerInput& input : Input::PointerInputs()) {
        m_MouseInUse = input.id < 0;
        if (input.phase == PointerInput::Phase::Down) {
            Begin(input);
        } else if (input.phase == PointerInput::Phase::Move) {
            Move(input);
        } else {
            End(input);
        }
    }
    const Handle<Node> underMouse = m_MouseInUse ? NodeAt(Input::MousePosition()) : nullptr;
    UpdateHover(underMouse);
    RouteWheel(underMouse);
}

void PointerRouter::Begin(const PointerInput& input) {
    // In case the last release of this pointer was never reported.
    End({PointerInput::Phase::Cancel, input.position, input.id});

    const Handle<Node> hit = NodeAt(input.position);
    const Press press{{input.id, input.position}, input.position, hit, ReceiverFor(hit)};
    s_PressedOverUi = s_PressedOverUi || (hit && press.m_Event.IsPrimary());
    m_Presses.push_back(press);
    if (const auto field = InputField::Focused(); field && press.m_Receiver != field->GetNode()) {
        field->Blur();
    }
    if (ScrollView* view = FindScrollView(hit, [](const ScrollView&) { return true; })) {
        view->StopMoving();
    }
    Send(press.m_Receiver, &PointerHandler::OnPointerDown, press.m_Event);
}

void PointerRouter::Move(const PointerInput& input) {
    for (Press& press : m_Presses) {
        PointerEvent& event = press.m_Event;
        const bool isMoved = input.id < 0 ? event.id < 0 : event.id == input.id;
        if (!isMoved || input.position == event.position) {
            continue;
        }
        event.delta = input.position - event.position;
        event.position = input.position;
        if (press.m_Scrolled) {
            press.m_Scrolled->Drag(event.delta);
        } else {
            OfferToScrollViews(press);
            Send(press.m_Receiver, &PointerHandler::OnDrag, event);
        }
    }
}

void PointerRouter::OfferToScrollViews(Press& press) {
    const Vector2 travel = press.m_Event.position - press.m_Start;
    if (!press.m_Event.IsPrimary() || Length(travel) < kScrollThreshold ||
        AnyHandler(press.m_Receiver, std::mem_fn(&PointerHandler::KeepsDrags))) {
        return;
    }
    press.m_Scrolled =
        FindScrollView(press.m_Hit, [&](const ScrollView& view) { return view.CanScroll(travel); });
    if (!press.m_Scrolled) {
        return;
    }
    press.m_Scrolled->Drag(travel);
    press.m_Event.cancelled = true;
    press.m_Hit = nullptr;
    Send(std::exchange(press.m_Receiver, nullptr), &PointerHandler::OnPointerUp, press.m_Event);
}

void PointerRouter::End(const PointerInput& input) {
    const auto found = std::find_if(m_Presses.begin(), m_Presses.end(), [&](const Press& press) {
        return press.m_Event.id == input.id;
    });
    if (found == m_Presses.end()) {
        return;
    }
    Press press = *found;
    m_Presses.erase(found);
    if (press.m_Scrolled) {
        press.m_Scrolled->EndDrag();
    }
    PointerEvent& event = press.m_Event;
    event.cancelled = input.phase == PointerInput::Phase::Cancel;
    event.delta = event.cancelled ? Vector2(0.0f) : input.position - event.position;
    event.position += event.delta;

    const bool isClick =
        !event.cancelled && ReceiverFor(NodeAt(event.position)) == press.m_Receiver;
    Send(press.m_Receiver, &PointerHandler::OnPointerUp, event);
    if (isClick) {
        Send(press.m_Receiver, &PointerHandler::OnPointerClick, event);
    }
}

// A widget that is hidden loses its pointer, and does not get it back by being shown again.
void PointerRouter::DropStalePresses() {
    for (Press& press : m_Presses) {
        if (press.m_Receiver && !press.m_Receiver->ActiveInScene()) {
            press.m_Receiver = nullptr;
        }
    }
}

void PointerRouter::UpdateHover(const Handle<Node>& underMouse) {
    const Handle<Node> hovered = ReceiverFor(underMouse);
    if (hovered != m_Hovered) {
        ForEachHandler(m_Hovered, [](PointerHandler& handler) { handler.OnHover(false); });
        m_Hovered = hovered;
        ForEachHandler(m_Hovered, [](PointerHandler& handler) { handler.OnHover(true); });
    }
}

}  // namespace lodestep
