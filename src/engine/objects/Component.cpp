/*
 * Moves a component through its callbacks by comparing flags for what has happened with what
 * should be. Synchronise creates it once, then enables or disables it and queues a first run with
 * World for StartIfDue. Finish ends it for good.
 */
#include "engine/objects/Component.h"

#include <utility>

#include "engine/base/Guard.h"
#include "engine/objects/Node.h"
#include "engine/objects/World.h"

namespace lodestep {

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    Synchronise();
}

void Component::Destroy() {
    World::Current().m_DoomedComponents.emplace_back(this);
}

void Component::DestroyNow() {
    if (!m_Finished) {
        // Callbacks come before Expire, while handles still work. Release is last because it takes
        // the component from its node.
        Finish();
        Expire();
        m_Node->Release(*this);
    }
}

void Component::Synchronise() {
    if (!m_Node || m_Finished) {
        return;
    }
    if (!m_Created && m_Node->ActiveInScene()) {
        // Set before the callback, which may lead back into Synchronise and must not create twice.
        m_Created = true;
        World::Current().Enlist(*this);
        Call(&Component::OnCreate);
    }
    // Read afresh: OnCreate may have switched or destroyed anything.
    const bool shouldRun = m_Created && m_Enabled && !m_Finished && m_Node->ActiveInScene();
    if (shouldRun == m_Running) {
        return;
    }
    m_Running = shouldRun;
    if (shouldRun && !m_Started) {
        World::Current().m_AwaitingStart.emplace_back(this);
    }
    Call(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::StartIfDue() {
    if (m_Running && !m_Started) {
        m_Started = true;
        Call(&Component::OnStart);
    }
}

void Component::Finish() {
    if (std::exchange(m_Finished, true)) {
        return;
    }
    if (std::exchange(m_Running, false)) {
        Call(&Component::OnDisable);
    }
    if (m_Created) {
        Call(&Component::OnDestroy);
    }
}

void Component::Call(void (Component::*callback)()) {
    Guarded(typeid(*this), [&] { (this->*callback)(); });
}

}  // namespace lodestep
