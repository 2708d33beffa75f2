#include "presentation/input/DirectionKeys.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace lodestep {

namespace {

struct Binding {
    Key m_key;
    int m_axis;
    float m_sign;
};

constexpr std::array<Binding, 4> kBindings{
    {{Key::W, 1, 1}, {Key::S, 1, -1}, {Key::A, 0, -1}, {Key::D, 0, 1}}};

// Frames. A walk turns the miner in its second frame: a shorter tap would turn the arrow at its
// feet and leave it facing the old way. A tap goes down and up within one frame when frames are
// slow.
constexpr int kShortestSteer = 2;

}  // namespace

DirectionKeys::Change DirectionKeys::Poll() {
    Change change;
    for (size_t i = 0; i < kBindings.size(); ++i) {
        m_held[i] = m_held[i] || Input::KeyHeld(kBindings[i].m_key) ||
                    Input::KeyPressed(kBindings[i].m_key);
    }
    for (size_t i = 0; i < kBindings.size(); ++i) {
        if (Input::KeyPressed(kBindings[i].m_key)) {
            m_polls[i] = 0;
            Press(i);
            change.m_hasStarted = true;
            change.m_hasTurned = true;
        }
    }

    // Going by the state, not the event, also catches a key that a text field has taken away.
    bool isAnyReleased = false;
    for (size_t i = 0; i < kBindings.size(); ++i) {
        const bool mayStop = m_polls[i] == kShortestSteer;
        m_polls[i] = std::min(m_polls[i] + 1, kShortestSteer);
        if (m_held[i] && mayStop && !Input::KeyHeld(kBindings[i].m_key)) {
            m_held[i] = false;
            isAnyReleased = true;
        }
    }
    if (isAnyReleased) {
        const bool isAnyHeld = m_held != decltype(m_held){};
        if (isAnyHeld) {
            UpChangeState();
            change.m_hasTurned = true;
        }
        change.m_hasStopped = !isAnyHeld || m_Vec == Vector2(0);
    }
    return change;
}

void DirectionKeys::Press(size_t key) {
    const int axis = kBindings[key].m_axis;
    m_Vec[axis] = kBindings[key].m_sign;
    for (size_t i = 0; i < kBindings.size(); ++i) {
        if (m_held[i] && kBindings[i].m_axis != axis) {
            return;
        }
    }
    m_Vec[1 - axis] = 0;
}

void DirectionKeys::UpChangeState() {
    m_Vec = {};
    for (size_t i = 0; i < kBindings.size(); ++i) {
        m_Vec[kBindings[i].m_axis] += m_held[i] ? kBindings[i].m_sign : 0;
    }
}

}  // namespace lodestep
