// The terrain reader: any text loads as a room's terrain or is refused, and what loads makes a
// collision grid that answers for any point.
#include "content/tables/room/GamePlayDesc.h"
#include "content/terrain/TerrainDescContainer.h"
#include "fuzz/FuzzInput.h"
#include "protocol/scene/SceneRecords.h"
#include "scene/grid/SceneCollide.h"

namespace lodestep {
namespace {

constexpr int kTerrainId = 1001;

float Coordinate(FuzzInput& input) {
    // The cast to a signed type gives both signs: 0xFF9C is -100 and becomes -1.0. The range is
    // -327.68 to 327.67, in steps of 0.01.
    return static_cast<float>(static_cast<int16_t>(input.Short())) / 100.0f;
}

Vector3 Point(FuzzInput& input) {
    // x is read before z, so the same bytes always give the same point.
    const float x = Coordinate(input);
    return {x, 0.0f, Coordinate(input)};
}

}  // namespace
}  // namespace lodestep

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lodestep;
    FuzzInput input(data, size);
    // One to four rooms: a byte of 7 gives 7 % 4 + 1 = 4.
    std::vector<GamePlayBase> rooms(input.Byte() % 4 + 1);
    for (GamePlayBase& room : rooms) {
        // Every room names the terrain loaded below, so the grid is built from the fuzzed text.
        room.m_iTterrainId = kTerrainId;
        // The remainder keeps its sign, so positions run from -7 to 7: -9 % 8 is -1. Rooms may
        // share a position.
        room.m_iPosX = static_cast<int8_t>(input.Byte()) % 8;
        room.m_iPosZ = static_cast<int8_t>(input.Byte()) % 8;
    }
    std::vector<Vector3> points(8);
    for (Vector3& point : points) {
        point = Point(input);
    }
    // Taken last: the rooms and points use up the front of the input, and all that remains is the
    // terrain text.
    const std::string text(FuzzInput::Text(input.Rest()));

    // The requested name is ignored, so any table asked for gets the same text.
    const TableSource source = [&text](std::string_view) { return std::string(text); };
    const GamePlayDescContianer layouts;
    TerrainDescContainer terrains;
    terrains.Connect(source, layouts);
    const TerrainPtr terrain = terrains.LoadTerrainConfig(kTerrainId);
    if (!terrain) {
        return 0;
    }
    for (int row = 0; row < terrain->m_iHight; ++row) {
        for (int column = 0; column < terrain->m_iWidth; ++column) {
            (void)terrain->Height(row, column);
        }
    }

    CSceneCollide grid;
    grid.Initialize(rooms, terrains);
    float free = 0;
    // Eight points give seven moves, each from one point to the next; stopping at i + 1 keeps the
    // second index in range.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        (void)grid.GetHeight(points[i].x, points[i].z, 0.3f);
        (void)grid.MoveCollide(points[i], points[i + 1], free);
        (void)grid.FlyerMoveCollide(points[i], points[i + 1], free);
        (void)grid.GetRandomPositon(grid.GetWaveID(points[i]), points[i], points);
        (void)grid.GetWaterWavePosition(grid.GetWaveID(points[i]), points[i]);
    }
    return 0;
}
