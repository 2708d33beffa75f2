/*
 * Handles the heartbeat and ping replies, whose bodies are not read, and sends console commands to
 * the game server. A ping reply becomes a round-trip time that goes out as a logic event.
 */
#include "services/logic/CommonNetLogic.h"

#include "core/Debuger.h"
#include "core/LogicEventDispatcher.h"
#include "engine/objects/Time.h"
#include "protocol/lobby/PlayerMessages.h"
#include "scene/SceneLogicManager.h"
#include "services/logic/Messaging.h"

namespace lodestep {

namespace {

void OnHeartBeatResp() {
    Debuger::Log("---心跳返回---");
}

// Measured from the latest ping, which need not be the one that is answered.
void OnPingResp() {
    // With pings at 10.0 and 12.0, a reply at 12.1 gives 0.1 whichever ping it answers.
    const float roundTrip = Time::RealTime() - NetworkManager::Instance().GameNet().LastPing();
    SendLogicEvent(LogicEventType::PingServer, {roundTrip});
}

}  // namespace

void CommonNetLogic::OnLoad() {
    ListenUnread(OnHeartBeatResp, NetMessageID::MSG_HALL_HEARTBEAT);
    ListenUnread(OnPingResp, NetMessageID::MSG_CLIENT_PING);
}

// The player's own scene position travels with the command text.
void CommonNetLogic::SendGMCommand(const std::string& gm) {
    SendToGameServer(CRequestGMCommand{SceneLogicManager::Instance().GetSelfPos(), gm});
}

}  // namespace lodestep
