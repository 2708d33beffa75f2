// A cloud that drifts up and to the right until it has left the map.
#pragma once

#include "town/objects/LobbyXObject.h"

namespace lodestep {

class CLobbyXCloud final : public CLobbyXObject {
public:
    static bool IsValidPos(const Vector3& point);

    // Somewhere over the town, or else at its lower edge. The id picks the strip of sky.
    void Initialize(int id, bool isAnyPos);

    void OnEnterLobby(CLobbyLogic& stLobby) override;
    void Update(float fDeltaTime) override;

private:
    static int GetRandomCloudID();
    Vector3 GetRandomPos() const;
    Vector3 GetBornPos() const;
};

}  // namespace lodestep
