// An empty world with content and user data of its own, for the tests of the loaders.
#pragma once

#include <gmock/gmock.h>

#include "content/ResourcesManager.h"
#include "core/CommonDefine.h"
#include "engine/objects/World.h"
#include "engine/platform/UserData.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace lodestep {

class LoadingFixture : public testing::Test {
protected:
    LoadingFixture() { Forget(); }
    ~LoadingFixture() override { Forget(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            m_World.Step(1.0 / 60);
        }
    }

    [[nodiscard]] bool StepUntil(auto condition) {
        return Eventually([&] {
            Step();
            return condition();
        });
    }

    TempContent m_Content;
    World m_World;
    LogCapture m_Log;
    ResourcesManager& m_Resources = ResourcesManager::Instance();

private:
    static void Forget() {
        UserData::Reset();
        CommonDefine::Reset();
    }
};

}  // namespace lodestep
