/*
 * Holds the parts of SceneEntities that need the complete entity classes, and instantiates its
 * templates for the files that see only the header. An entity comes from Take or the monster pool,
 * is entered in a map by Add, and returns through Recycle once it is in no map.
 */
#include "scene/SceneEntities.h"

#include "scene/EntityPool.h"
#include "scene/SceneView.h"
#include "scene/entities/bullets/GameXBullet.h"
#include "scene/entities/hazards/GameXGeology.h"
#include "scene/entities/monsters/MonsterPool.h"
#include "scene/entities/props/GameXChest.h"
#include "scene/entities/props/GameXDoor.h"
#include "scene/entities/props/GameXItem.h"
#include "scene/entities/props/GameXSceneObject.h"

namespace lodestep {

// One base for each pooled class, so that EntityPool<T>:: picks the right pool at compile time; an
// unqualified Take would be ambiguous.
struct SceneEntities::Pools : EntityPool<CGameXDoor>,
                              EntityPool<CGameXItem>,
                              EntityPool<CGameXChest>,
                              EntityPool<CGameXSceneObject>,
                              EntityPool<CGameXGeology>,
                              EntityPool<CGameXBullet> {
    MonsterPool m_monsters;
};

SceneEntities::SceneEntities() : m_pools(std::make_unique<Pools>()) {}

// Has to be defined where Pools is complete, as the unique_ptr deletes it.
SceneEntities::~SceneEntities() = default;

MonsterPool& SceneEntities::Monsters() {
    return m_pools->m_monsters;
}

template <class T>
T& SceneEntities::Take() {
    return m_pools->EntityPool<T>::Take();
}

template <class T>
void SceneEntities::Recycle(T& entity) {
    if constexpr (std::is_same_v<T, CGameXMonster>) {
        Monsters().RecycleMonster(entity);
    } else {
        if constexpr (std::is_same_v<T, CGameXBullet>) {
            // Its view is pooled too, and must not pass its size on.
            if (entity.IsResized()) {
                entity.View().UpdateScale(entity.GetObjectID(), 1);
            }
        }
        // Also reached by entities that never entered the scene, such as one that Join drops
        // because its id is taken.
        if constexpr (std::is_base_of_v<CGameXEntity, T>) {
            entity.OnLeaveScene();
        }
        // Comes last, since from here on Take may hand the entity out again.
        m_pools->EntityPool<T>::Return(entity);
    }
}

template CGameXDoor& SceneEntities::Take();
template CGameXItem& SceneEntities::Take();
template CGameXChest& SceneEntities::Take();
template CGameXSceneObject& SceneEntities::Take();
template CGameXGeology& SceneEntities::Take();
template CGameXBullet& SceneEntities::Take();

// Unlike Take, this includes the monster, because Remove in the header calls Recycle for it too.
template void SceneEntities::Recycle(CGameXDoor&);
template void SceneEntities::Recycle(CGameXItem&);
template void SceneEntities::Recycle(CGameXChest&);
template void SceneEntities::Recycle(CGameXSceneObject&);
template void SceneEntities::Recycle(CGameXGeology&);
template void SceneEntities::Recycle(CGameXBullet&);
template void SceneEntities::Recycle(CGameXMonster&);

}  // namespace lodestep
