/*
 * Collects the live objects of the depth list, sorts them and deals them back into the slots that
 * held live ones, then numbers them by slot. The list itself is reordered, so the next call starts
 * from the last result.
 */
#include "presentation/builders/DepthSort.h"

#include <algorithm>
#include <tuple>

#include "presentation/BattleData.h"
#include "presentation/objects/BattleObj.h"

namespace lodestep {

namespace {

constexpr int kOrderStep = 2;  // leaves each object one order for its other sprites

bool IsBehind(const BattleObj* a, const BattleObj* b) {
    return std::tie(a->m_vecServerPos.z, a->m_vecServerPos.y, a->m_iEntityID) >
           std::tie(b->m_vecServerPos.z, b->m_vecServerPos.y, b->m_iEntityID);
}

}  // namespace

void SortLayerInSence() {
    std::vector<Handle<BattleObj>>& slots = BattleData::Instance().m_ListBattleObjs;
    static std::vector<BattleObj*> live;  // kept for its buffer
    live.clear();
    for (const Handle<BattleObj>& slot : slots) {
        if (slot) {
            live.push_back(slot.Get());
        }
    }
    std::ranges::sort(live, IsBehind);

    auto next = live.begin();
    int order = 0;
    // There are as many live objects as filled slots, so next cannot run past the end. With the
    // second of three slots empty, the others get 2 and 6.
    for (Handle<BattleObj>& slot : slots) {
        order += kOrderStep;
        if (!slot) {
            continue;
        }
        slot = *next++;
        if (slot->m_spRenderer) {
            slot->m_spRenderer->SetSortingOrder(order);
        }
        slot->SortLayer();
    }
}

}  // namespace lodestep
