// Keeps inactive view objects and effects for reuse, by kind and by template or effect id.
#pragma once

#include "engine/base/Handle.h"
#include "presentation/objects/ViewTypes.h"

namespace lodestep {

class Node;

class BattleObjPool {
public:
    BattleObjPool() = delete;

    // The one that has waited longest, at scale 1 and still inactive.
    static Handle<Node> GetBattleObjById(eBattleObjType eType, int id);
    static void RecoverBattleObj(eBattleObjType eType, int id, Node& obj);
    // The nodes belong to the scene and go with it.
    static void ClearPool();
};

}  // namespace lodestep
