// The controller of the scene on screen, dungeon or town, as the facade and the views see it.
#pragma once

#include <optional>

#include "engine/objects/Component.h"
#include "presentation/AddSceneObjectEvent.h"
#include "presentation/RoomInfo.h"

namespace lodestep {

enum class eItemType;
enum class eSceneEventType;

// What a scene has no use for does nothing. A builder registers the views that it makes.
class SceneBuilder : public Component {
public:
    // The one made last, while it lives.
    static Handle<SceneBuilder> Current() { return s_current; }

    virtual void OnAddPlayerEvent(const AddSceneObjectEvent&) {}
    virtual void OnAddMonsterEvent(const AddSceneObjectEvent&) {}

    // The dungeon's.
    virtual void OnAddItemEvent(const AddSceneObjectEvent&) {}
    virtual void OnAddChestEvent(const AddSceneObjectEvent&) {}
    virtual void OnAddGeologyEvent(const AddSceneObjectEvent&) {}
    virtual void OnAddNPCEvent(const AddSceneObjectEvent&) {}
    virtual void OnAddGoodsEvent(const AddSceneObjectEvent&, int /*price*/) {}
    virtual void OnLightningEffectEvent(int /*sourceID*/, int /*targetID*/) {}
    virtual void OnPickUpItemEvent(int /*entityID*/, eItemType, int /*gold*/) {}
    virtual void AddOrDeletPotionRelicCurse(int /*entityID*/, eSceneEventType, int /*templateID*/,
                                            int /*level*/) {}

    // The town's. The camera follows the player within the bounds, and not at all without them.
    virtual std::optional<CameraBounds> TownCameraBounds() const { return std::nullopt; }
    virtual void GoToAccepteTask(int /*npcId*/) {}
    virtual void GuideCameraMove() {}
    virtual void SetCameraMoveRang() {}

protected:
    SceneBuilder() { s_current = this; }

private:
    static inline Handle<SceneBuilder> s_current;
};

}  // namespace lodestep
