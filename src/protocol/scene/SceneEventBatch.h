// The message that carries scene events. It stands apart because its variant is slow to compile.
#pragma once

#include "protocol/NetMessageID.h"
#include "protocol/scene/SceneEvents.h"

namespace lodestep {

using CSceneEvent = std::variant<
    CSceneEventAddRole, CSceneEventDeleteEntity, CSceneEventUpdateTemplateID, CSceneEventUpdateHP,
    CSceneEventAddBullet, CSceneEventDeleteBullet, CSceneEventUpdateBullet, CSceneEventUpdateDoor,
    CSceneEventShowBuffer, CSceneEventAddBuffer, CSceneEventDeleteBuffer, CSceneEventUpdatePosition,
    CSceneEventUpdateState, CSceneEventPickUpItem, CSceneEventDoShake, CSceneEventAddMonster,
    CSceneEventAddGameItem, CSceneEventAddGameChest, CSceneEventAddSceneObject,
    CSceneEventAddGameGeology, CSceneEventUpdateAttr, CSceneEventFallIntoPit, CSceneEventTransmit,
    CSceneEventFallDown, CSceneEventAddEffect, CSceneEventAddPotion, CSceneEventDeletePotion,
    CSceneEventAddRelic, CSceneEventDeleteRelic, CSceneEventRepentCostHP, CSceneEventUpdateMaxHP,
    CSceneEventAddCurse, CSceneEventDeleteCurse, CSceneEventLightningEffect, CSceneEventUpdateSpeed,
    CSceneEventAddGoods, CSceneEventAddForce, CSceneEventSetWayPoints, CSceneEventStartle,
    CSceneEventAddPartner, CSceneEventRevive, CSceneEventUpdateThrowGravity,
    CSceneEventAttackMonster, CSceneEventBakeFood, CSceneEventHitBack, CSceneEventPetAttack,
    CSceneEventAddNpc>;

// When a body is cut short, the list still holds the events that arrived whole.
struct CNotifySceneEvent {
    static constexpr auto kId = NetMessageID::MSG_NOTIFY_SCENE_EVENT;
    std::vector<CSceneEvent> m_SceneEvent{};

    void Fields(auto& wire) { wire(TaggedList(m_SceneEvent, LogUnknownSceneType)); }
};

}  // namespace lodestep
