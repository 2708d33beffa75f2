// Steps the named timers. The entry object carries one; the timers end with it.
#pragma once

#include "core/TimerManager.h"
#include "engine/objects/Component.h"

namespace lodestep {

class TimerDriver final : public Component {
public:
    void FixedUpdate() override { TimerManager::Instance().FixedUpdate(); }
    void Update() override { TimerManager::Instance().Update(); }
    void OnDestroy() override { TimerManager::Instance().Clear(); }
};

}  // namespace lodestep
