/*
 * Chooses by an object's runtime type which test decides whether the key serves it.
 */
#include "presentation/input/PickUpKey.h"

#include "content/tables/room/SceneObjectDesc.h"
#include "presentation/objects/props/Item.h"
#include "presentation/objects/props/SceneObj.h"

namespace lodestep {

bool IsServedByPickUpKey(const BattleObj& object) {
    if (const auto* item = dynamic_cast<const Item*>(&object)) {
        return !item->m_bIsGood;
    }
    if (const auto* fixture = dynamic_cast<const SceneObj*>(&object)) {
        return fixture->Type() != eSceneObjectType::LobbyDoor;
    }
    // Whatever is neither an Item nor a SceneObj is served unless it is an NPC.
    return object.m_eType != eBattleObjType::NPC;
}

}  // namespace lodestep
