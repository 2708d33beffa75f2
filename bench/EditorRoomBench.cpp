// The editor's cost of putting a new room in place of a floored one, by the old room's size: what
// a save pays when it reads the room back, and 新房间 and 读取 too. It should grow with the cells.
#include <benchmark/benchmark.h>

#include "engine/Application.h"
#include "engine/objects/World.h"
#include "engine/templates/Templates.h"
#include "tools/EditorTypes.h"
#include "tools/editor/scene/MapSprite.h"
#include "tools/editor/scripts/EditorRoom.h"
#include "tools/editor/state/RPGMakerData.h"

namespace lodestep::editor {
namespace {

constexpr const char* kFloor = "Prefabs/Background/World1/RandomRoad/Floor1";

void FloorEveryCell(RPGMakerData& data) {
    data.m_ChooseObject = Templates::Load(kFloor);
    data.m_strChoosePath = kFloor;
    for (const auto& [key, cell] : data.m_dicBackground_Base) {
        cell->FindComponent<MapSprite>()->CreateBackground(data.m_ChooseObject.Get());
    }
}

// The old room is twice as wide as it is high, as the game's rooms are.
void EditorNewRoomOverAFlooredOne(benchmark::State& state) {
    Application app{{.headless = true}};
    app.Step();
    RegisterEditorTypes();
    RPGMakerData::SetInstance(std::make_unique<RPGMakerData>());
    RPGMakerData& data = RPGMakerData::Instance();
    Node::Create("MapBase");
    data.m_BackgroundBase = Node::Create("BackgroundBase");
    data.m_MapTextureBase = Node::Create("MapTextureBase");
    const int rows = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        EditorRoom::NewRoom(rows * 2, rows);
        FloorEveryCell(data);
        app.Step();
        state.ResumeTiming();
        EditorRoom::NewRoom(24, 12);
        app.Step();
    }
    state.SetComplexityN(static_cast<int64_t>(rows) * rows * 2);
    RPGMakerData::SetInstance(nullptr);
}
BENCHMARK(EditorNewRoomOverAFlooredOne)
    ->RangeMultiplier(2)
    ->Range(12, 192)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace lodestep::editor
