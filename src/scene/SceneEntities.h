// The entities of a scene logic: for each kind, a pool that owns them and a map of the live ones.
#pragma once

#include "scene/EntityMap.h"

#include <memory>
#include <tuple>

namespace lodestep {

class CGameXBullet;
class CGameXChest;
class CGameXDoor;
class CGameXEntity;
class CGameXGeology;
class CGameXItem;
class CGameXMonster;
class CGameXSceneObject;
class MonsterPool;

// `T` is any of the classes above that has a map.
class SceneEntities {
public:
    SceneEntities();
    ~SceneEntities();

    template <class T>
    const EntityMap<T>& All() const {
        return std::get<EntityMap<T>>(m_maps);
    }

    // An entity that is in no map yet. Monsters are pooled by template, and come from Monsters().
    template <class T>
    T& Take();
    MonsterPool& Monsters();

    // Enters it under its object id; false when that is taken.
    template <class T>
    bool Add(T& entity) {
        return Map<T>().Add(entity.GetObjectID(), entity);
    }

    // Takes an entity that is in no map back into its pool. It stays readable.
    template <class T>
    void Recycle(T& entity);

    // Takes the entity out of its map and recycles it; false when the id is not there.
    template <class T>
    bool Remove(int id) {
        T* entity = Map<T>().Remove(id);
        if (entity != nullptr) {
            Recycle(*entity);
        }
        return entity != nullptr;
    }

    template <class T>
    void RemoveAll() {
        while (!All<T>().empty()) {
            Remove<T>(All<T>().begin()->first);
        }
    }

private:
    struct Pools;

    template <class T>
    EntityMap<T>& Map() {
        return std::get<EntityMap<T>>(m_maps);
    }

    std::unique_ptr<Pools> m_pools;
    std::tuple<EntityMap<CGameXDoor>, EntityMap<CGameXItem>, EntityMap<CGameXChest>,
               EntityMap<CGameXSceneObject>, EntityMap<CGameXGeology>, EntityMap<CGameXBullet>,
               EntityMap<CGameXMonster>>
        m_maps;
};

}  // namespace lodestep
