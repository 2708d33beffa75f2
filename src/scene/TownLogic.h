// The town simulation as the scene logic manager sees it.
#pragma once

#include "engine/base/Math.h"

namespace lodestep {

class SceneHost;
class SceneView;
struct CNotifyLobbyEvent;
struct CResponseRoomPlayer;
struct CUserAction;

class TownLogic {
public:
    virtual ~TownLogic() = default;

    virtual void Connect(SceneView&, SceneHost&) {}
    virtual void OnEnterLobby(const CResponseRoomPlayer& room) = 0;
    // `elapsed` is the frame's time in seconds, unclamped.
    virtual void Update(float elapsed) = 0;
    virtual void OnUserAction(CUserAction& action) = 0;
    virtual void NavigateToPositon(Vector2 destination) = 0;
    virtual void OnLobbyEvent(const CNotifyLobbyEvent& events) = 0;
};

}  // namespace lodestep
