#include "journeys/driver/JourneyClock.h"

#include <thread>

#include "engine/Application.h"
#include "engine/objects/Time.h"
#include "net/NetworkManager.h"
#include "scene/SceneLogicManager.h"

namespace lodestep {

namespace {

using Seconds = std::chrono::duration<double>;

constexpr Seconds kFrame(Application::kUsualFrame);
constexpr Seconds kShortestPause(0.0005);

bool AwaitsReply() {
    NetworkManager& network = NetworkManager::Instance();
    return network.LoginNet().IsBlocking() || network.GameNet().IsBlocking();
}

// The server simulates a team run by the wall clock.
bool IsInTeamRun() {
    return SceneLogicManager::Instance().GetMode() == eSceneLogicMode::Server;
}

}  // namespace

double JourneyClock::WaitForFrame(bool patient) {
    if (!m_IsFast) {
        return m_Pacer.WaitForFrame(Time::TargetFrameRate(), Application::WorkBetweenFrames());
    }
    if (patient || IsInTeamRun()) {
        m_Pacer.WaitForFrame(Time::TargetFrameRate());
        return kFrame.count();
    }
    // Doubling costs a quick reply little, and slows to real time long before a time-out.
    m_Pause = AwaitsReply() ? std::clamp(m_Pause * 2, kShortestPause, kFrame) : Seconds::zero();
    std::this_thread::sleep_for(m_Pause);
    return kFrame.count();
}

}  // namespace lodestep
