/*
 * Checks how points on a room's grid are turned into spots to stand on. The fixture lays one room
 * with a pit and a wall into the collision grid, and CellCentre turns cells into world points for
 * the tests. FloorNear is given awkward points and must answer with a nearby floor cell;
 * ReturnFromPit is given falls and must answer with a clear spot and a facing. Both answers are
 * judged by probing the same grid around them.
 */
#include "devserver/features/dungeon/RunLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numbers>

#include "content/terrain/MapDecodeInfo.h"
#include "core/math/CGameCommon.h"
#include "scene/grid/SceneCollide.h"

namespace lodestep::devserver {
namespace {

// The room (1, -1) of a run: floor, with a pit of 4 x 4 cells from cell (10, 4) and a wall of one
// cell at (3, 9).
class FloorNearTest : public testing::Test {
protected:
    static constexpr Vector2Int kPit{10, 4};
    static constexpr Vector2Int kWall{3, 9};

    FloorNearTest() {
        // The room must be filled before Initialize, which reads it. Lying off the origin, with a
        // negative z, it shows up a mix-up of room and world coordinates that a room at (0, 0)
        // would hide.
        m_Room = {.m_iTterrainId = 1,
                  .m_iPosX = 1,
                  .m_iPosZ = -1,
                  .m_vecMinPos = {kCellSide * kRoomColumns, -kCellSide * kRoomRows}};
        m_Grid.Initialize(std::span<const GamePlayBase>(&m_Room, 1), [](int) {
            auto terrain = std::make_shared<MapDecodeInfo>(kRoomColumns, kRoomRows);
            std::ranges::fill(terrain->m_afData, 0.0f);
            for (int row = kPit.y; row < kPit.y + 4; ++row) {
                for (int column = kPit.x; column < kPit.x + 4; ++column) {
                    // Heights are stored row by row, with x as column and y as row. The pit covers
                    // columns 10 to 13 and rows 4 to 7, and its negative height tells it from
                    // floor at 0.
                    terrain->m_afData[row * kRoomColumns + column] = -1.0f;
                }
            }
            terrain->m_afData[kWall.y * kRoomColumns + kWall.x] = MapDecodeInfo::kWallHeight;
            return std::shared_ptr<const MapDecodeInfo>(terrain);
        });
    }

    // The client reads the cell under a point by truncation, so a point near a cell's edge may
    // be read as the cell beside it: all of the point's surroundings must be floor.
    void ExpectFirmFloor(const Vector3& spot) const {
        EXPECT_TRUE(m_Grid.IsCellCentre(spot)) << spot.x << ", " << spot.z;
        // Stopping 0.001 short of half a side keeps the four probes inside the cell of a centred
        // spot; exactly half would land on the border shared with the neighbours.
        constexpr float kNearEdge = CSceneCollide::kSide / 2 - 0.001f;
        for (const float dx : {-kNearEdge, kNearEdge}) {
            for (const float dz : {-kNearEdge, kNearEdge}) {
                EXPECT_EQ(m_Grid.GetBaseHeight(spot.x + dx, spot.z + dz), 0.0f)
                    << spot.x + dx << ", " << spot.z + dz;
            }
        }
    }

    Vector3 Cell(Vector2Int cell) const { return CellCentre(m_Room, cell); }

    GamePlayBase m_Room;
    CSceneCollide m_Grid;
};

TEST_F(FloorNearTest, CellsAreCentredAsOnTheClientsGrid) {
    for (const Vector2Int cell : {Vector2Int{0, 0}, {5, 7}, {kRoomColumns - 1, kRoomRows - 1}}) {
        const Vector3 centre = Cell(cell);
        EXPECT_TRUE(m_Grid.IsCellCentre(centre));
        EXPECT_EQ(m_Grid.GetCellPosition(centre),
                  m_Grid.GetCellPosition(Vector3(centre.x + 0.09f, 0, centre.z - 0.09f)));
    }
    // Neither cell lies on the diagonal, so swapped rows and columns would read floor at both and
    // fail.
    EXPECT_EQ(m_Grid.GetBaseHeight(Cell(kWall).x, Cell(kWall).z), MapDecodeInfo::kWallHeight);
    EXPECT_LT(m_Grid.GetBaseHeight(Cell(kPit).x, Cell(kPit).z), 0.0f);
}

TEST_F(FloorNearTest, LandsOnTheMiddleOfAFloorCellWellInsideTheRoom) {
    const Vector3 inPit = Cell(kPit + Vector2Int(1, 1));
    // The corner shared by four pit cells. Counted in cells it lies at (10.5, 4.5), and the
    // nearest floor centre, (10, 3), is sqrt(0.25 + 2.25) = 1.58 away, hence the bound of 1.6.
    const Vector3 pitCorner = Cell(kPit) + Vector3(kCellSide / 2, 0, kCellSide / 2);
    const Vector3 besidePit = Cell(kPit) - Vector3(kCellSide / 2, 0, kCellSide / 2);
    const Vector3 outside = Cell({0, 0}) - Vector3(2, 0, 2);
    const struct {
        Vector3 m_Near;
        float m_MostCells;  // away from it
    } cases[] = {{inPit, 2.0f},
                 {pitCorner, 1.6f},
                 {besidePit, 0.71f},
                 {Cell(kWall), 1.0f},
                 {Cell({0, 0}), 2.9f},
                 {outside, glm::distance(outside, Cell({2, 2})) / kCellSide},
                 {RoomCentre(m_Room), 2.55f}};  // in the pit
    for (const auto& each : cases) {
        const Vector3 spot = FloorNear(m_Grid, m_Room, each.m_Near);
        ExpectFirmFloor(spot);
        EXPECT_LE(glm::distance(spot, each.m_Near), each.m_MostCells * kCellSide + 1e-4f);
    }
    EXPECT_EQ(FloorNear(m_Grid, m_Room, Cell({5, 5})), Cell({5, 5})) << "floor stays where it is";
}

// Back on the nearest cell at the pit's edge, the miner's body overlapped the pit once his glide
// stopped short, and the next step toward it dropped him again.
TEST_F(FloorNearTest, AFallComesBackClearOfThePitFacingAwayFromIt) {
    const float inside = 0.06f;  // the miner's centre when he drops
    const Vector3 low = Cell(kPit) - Vector3(kCellSide / 2, 0, kCellSide / 2);
    const Vector3 high = low + Vector3(4 * kCellSide, 0, 4 * kCellSide);
    const Vector3 middle = (low + high) / 2.0f;
    const Vector3 falls[] = {{low.x + inside, 0, middle.z},
                             {high.x - inside, 0, middle.z},
                             {middle.x, 0, low.z + inside},
                             {middle.x, 0, high.z - inside},
                             low + Vector3(inside, 0, inside)};
    for (const Vector3& fall : falls) {
        SCOPED_TRACE(testing::Message() << "a fall at " << fall.x << ", " << fall.z);
        const PitReturn back = ReturnFromPit(m_Grid, m_Room, fall);
        ExpectFirmFloor(back.m_Pos);
        // Sixteen points, 22.5 degrees apart on a ring just inside the clearance, must not lie
        // over the pit.
        for (int n = 0; n < 16; ++n) {
            const float angle = static_cast<float>(n) * std::numbers::pi_v<float> / 8;
            const float reach = kPitClearance - 0.001f;
            EXPECT_GE(m_Grid.GetBaseHeight(back.m_Pos.x + reach * std::cos(angle),
                                           back.m_Pos.z + reach * std::sin(angle)),
                      0.0f)
                << "at " << back.m_Pos.x << ", " << back.m_Pos.z;
        }
        EXPECT_LE(glm::distance(back.m_Pos, fall), 3 * kCellSide);
        const Vector3 face = CGameCommon::g_faceDirectList[static_cast<int>(back.m_Face)];
        // The vector runs from the fall to the return spot, so a positive product means the miner
        // looks away from the pit.
        EXPECT_GT(glm::dot(face, back.m_Pos - fall), 0.0f) << "faces the pit";
    }
}

}  // namespace
}  // namespace lodestep::devserver
