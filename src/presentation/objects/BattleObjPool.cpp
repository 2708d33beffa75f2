/*
 * Shelves nodes by kind and id in queues that last as long as the program, handing out the oldest
 * first. Callers switch a node on themselves and must hand it back under the same kind and id.
 */
#include "presentation/objects/BattleObjPool.h"

#include <deque>
#include <map>

#include "engine/objects/Node.h"

namespace lodestep {

namespace {

using Shelves = std::map<std::pair<eBattleObjType, int>, std::deque<Handle<Node>>>;

Shelves& Waiting() {
    static Shelves shelves;
    return shelves;
}

}  // namespace

Handle<Node> BattleObjPool::GetBattleObjById(eBattleObjType eType, int id) {
    std::deque<Handle<Node>>& shelf = Waiting()[{eType, id}];
    while (!shelf.empty()) {
        const Handle<Node> node = shelf.front();
        shelf.pop_front();
        // Nodes destroyed while they waited are dropped here, and the search goes on.
        if (node && !node->IsDoomed()) {
            node->SetLocalScale(Vector3(1));
            return node;
        }
    }
    return nullptr;
}

void BattleObjPool::RecoverBattleObj(eBattleObjType eType, int id, Node& obj) {
    obj.SetActive(false);
    Waiting()[{eType, id}].emplace_back(obj);
}

void BattleObjPool::ClearPool() {
    Waiting().clear();
}

}  // namespace lodestep
