#include "devserver/features/dungeon/StageRules.h"

#include <array>

namespace lodestep::devserver {
namespace {

using enum eRoomType;

struct PlanLine {
    eSceneType m_Kind;
    int m_Chapter;  // 0: any
    int m_Index;    // 0: any
    StagePlan m_Plan;
};

// The first line that fits a stage is its plan, so the general lines come last.
const std::array<PlanLine, 9> kPlans{{
    // A newcomer's first run: one fight, then the way out.
    {eSceneType::Common, 1, 1, {2, {}, false}},
    {eSceneType::Common, 1, 2, {3, {ShopRoom, HideRoom}, false}},
    {eSceneType::Common, 1, 3, {3, {AltarRoom, RelicRoom}, true}},
    {eSceneType::Common, 0, 1, {3, {ShopRoom}, false}},
    {eSceneType::Common, 0, 2, {4, {ShopRoom, HideRoom, AltarRoom}, false}},
    {eSceneType::Common, 0, 0, {4, {ShopRoom, HideRoom, AltarRoom, RelicRoom}, true}},
    {eSceneType::Elite, 0, 0, {4, {ShopRoom, RelicRoom}, true}},
    {eSceneType::Chieftain, 0, 0, {2, {ShopRoom}, true}},
    {eSceneType::Guide, 0, 0, {1, {}, false}},
}};

bool Fits(int wanted, int actual) {
    return wanted == 0 || wanted == actual;
}

}  // namespace

const StagePlan& PlanOf(eSceneType kind, int chapter, int index) {
    for (const PlanLine& line : kPlans) {
        if (line.m_Kind == kind && Fits(line.m_Chapter, chapter) && Fits(line.m_Index, index)) {
            return line.m_Plan;
        }
    }
    return kPlans.back().m_Plan;
}

}  // namespace lodestep::devserver
