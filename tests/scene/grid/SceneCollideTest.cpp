/*
 * Checks the walking grid of a scene against small rooms built by hand. Initialize lays the
 * terrains side by side, 22 by 12 cells of 0.2 to a room, with cell centres on multiples of 0.2.
 * Blocks are then added and removed, and queries for heights, lines, circles and random places are
 * put to the result. A line query answers with the free share of the line, from 0 to 1. Each test
 * gets a fresh grid with one bare room at the origin, which some replace through Build.
 */
#include "scene/grid/SceneCollide.h"

#include "content/terrain/MapDecodeInfo.h"
#include "core/math/CGameCommon.h"
#include "scene/SceneRig.h"

namespace lodestep {
namespace {

using namespace testing;

constexpr float kBlocked = CSceneCollide::kBlocked;

// Terrain 1 is a bare room, 2 a smaller one, 3 is empty, and the others do not exist.
std::shared_ptr<const MapDecodeInfo> TerrainOf(int id) {
    // Indexed by id - 1, so an id must be at least 1.
    const Vector2Int sizes[] = {{22, 12}, {3, 2}, {0, 0}};
    if (id > 3) {
        return nullptr;
    }
    auto terrain = std::make_shared<MapDecodeInfo>(sizes[id - 1].x, sizes[id - 1].y);
    std::ranges::fill(terrain->m_afData, 0.0f);
    return terrain;
}

class Grid : public Test {
protected:
    Grid() { Build({{0, 1, 0, 0}}); }

    void Build(const std::vector<GamePlayBase>& rooms) { m_grid.Initialize(rooms, TerrainOf); }
    Vector3 Cell(int gx, int gz) const { return m_grid.GetCellPosition(gx, gz); }
    int BlockedCells() const {
        int count = 0;
        for (int cell = 0; cell < 22 * 12; ++cell) {
            count += m_grid.IsCellBlocked(cell % 22, cell / 22, false);
        }
        return count;
    }

    CSceneCollide m_grid;
};

TEST_F(Grid, RoomsLieSideBySideAndAllElseIsBlocked) {
    Build(
        {{0, 3, 0, 0}, {0, 1, -1, 0}, {0, 2, 1, 0}, {0, 9, 0, 1}, {0, 1, 100, 0}, {0, 1, 0, -100}});
    EXPECT_EQ(m_grid.GetHeight(-4.4f, 0), 0);
    // -4.55 lies 0.15 below the centre of the first column, beyond its half width of 0.1, and
    // still counts as that column; -4.75, 0.35 below, does not.
    EXPECT_EQ(m_grid.GetHeight(-4.55f, 0), 0) << "truncation reaches just before the low edge";
    EXPECT_EQ(m_grid.GetHeight(-4.75f, 0), kBlocked);
    EXPECT_EQ(m_grid.GetHeight(1, 1), kBlocked) << "an empty terrain";
    EXPECT_EQ(m_grid.GetHeight(4.8f, 0.2f), 0);
    EXPECT_EQ(m_grid.GetHeight(5.0f, 0.2f), kBlocked) << "beyond a smaller terrain";
    EXPECT_EQ(m_grid.GetHeight(1, 3), kBlocked) << "a missing terrain";
    EXPECT_EQ(m_grid.GetHeight(440, 0), kBlocked) << "a room too far to fit";
    // No room was built at (-1, 1), so the wave id must come from the position alone.
    EXPECT_EQ(m_grid.GetWaveID({-1, 0, 3}), CGameCommon::get_int64_key(-1, 1));
}

TEST_F(Grid, PointsThatAreNoNumbersLieOutside) {
    // The last two are finite but far outside; dividing -3e38 by a cell size of 0.2 would overflow
    // a float.
    for (const float bad : {NAN, INFINITY, -INFINITY, 1e8f, -3e38f}) {
        const Vector3 point(bad, 0, 1);
        EXPECT_TRUE(m_grid.FlyCollide(point));
        EXPECT_TRUE(m_grid.MoveCollide({1, 0, 1}, point));
        EXPECT_TRUE(m_grid.FlyerMoveCollide(point, point * 1.0000001f));
        EXPECT_TRUE(IsFinite(m_grid.GetRandomPositon(m_grid.GetWaveID(point), point)));
    }
}

TEST_F(Grid, LowBlocksStopOnlyWalkers) {
    m_grid.AddSceneObjectBlock({Cell(1, 0), 0.3f});
    m_grid.AddSceneObjectBlock({Cell(0, 1), 0.4f});
    EXPECT_TRUE(m_grid.MoveCollide(Cell(0, 0), Cell(1, 0)));
    EXPECT_FALSE(m_grid.FlyerMoveCollide(Cell(0, 0), Cell(1, 0)));
    EXPECT_TRUE(m_grid.FlyerMoveCollide(Cell(0, 0), Cell(0, 1)));
}

TEST_F(Grid, LineTests) {
    // The free share is the number of steps before the first blocked cell over all steps. A line
    // to 0.8 takes four steps, so a block in cell 4 leaves 3 / 4 = 0.75.
    const struct {
        Vector2Int blocked;
        Vector3 end;
        float free;
    } cases[] = {
        {{0, 0}, {0.4f, 0, 0}, 1},  // the start cell is never tested
        {{2, 0}, {0.4f, 0, 0}, 0.5f}, {{1, 0}, {0.4f, 0, 0}, 0}, {{4, 0}, {0.8f, 0, 0}, 0.75f},
        {{1, 0}, {0.2f, 0, 0.2f}, 0},  // through a corner: both sides count
        {{0, 1}, {0.2f, 0, 0.2f}, 0},
    };
    for (const auto& [blocked, end, free] : cases) {
        m_grid.BlockCell(blocked.x, blocked.y);
        EXPECT_EQ(m_grid.TryLineCollide({}, end, false), free) << blocked.x << ' ' << blocked.y;
        m_grid.OpenCell(blocked.x, blocked.y);
    }
    m_grid.BlockCell(2, 3);
    // Four steps along the longer axis meet (2, 3) on the third, so two of four are free. The
    // mirrored line does not touch that cell.
    EXPECT_EQ(m_grid.Bresenham(0, 0, 2, 4, false), 0.5f);
    EXPECT_EQ(m_grid.Bresenham(0, 0, 4, 2, false), 1);
}

TEST_F(Grid, ADiagonalStepIsStoppedByTheCellThatItCrosses) {
    const Vector2Int from(5, 5);
    for (const Vector2Int step : {Vector2Int(1, 1), {-1, 1}, {1, -1}, {-1, -1}}) {
        const Vector2Int rowFirst(from.x, from.y + step.y);
        const Vector2Int columnFirst(from.x + step.x, from.y);
        // The steep line leaves its row after 0.1 / 0.25 = 0.4 of its length, when it is only 0.06
        // to the side, so it enters the next row before the next column. Only that cell may stop
        // it; the one beside it must not, unlike a line exactly through a corner.
        const Vector3 steep = Cell(from.x, from.y) + Vector3(0.15f * step.x, 0, 0.25f * step.y);
        const Vector3 flat = Cell(from.x, from.y) + Vector3(0.25f * step.x, 0, 0.15f * step.y);
        const std::tuple<Vector3, Vector2Int, Vector2Int> lines[] = {{steep, rowFirst, columnFirst},
                                                                     {flat, columnFirst, rowFirst}};
        for (const auto& [end, crossed, beside] : lines) {
            for (const auto& [blocked, free] : {std::pair(crossed, 0.0f), {beside, 1.0f}}) {
                m_grid.BlockCell(blocked.x, blocked.y);
                EXPECT_EQ(m_grid.TryLineCollide(Cell(from.x, from.y), end, false), free)
                    << "to " << end.x << ' ' << end.z << ", " << blocked.x << ' ' << blocked.y;
                m_grid.OpenCell(blocked.x, blocked.y);
            }
        }
    }
}

TEST_F(Grid, NearObstaclesTellACornerFromAWall) {
    m_grid.BlockCell(6, 5);
    const auto step = [&](float x) {
        return m_grid.CheckCollideDirect(Cell(5, 5), {x, 0, 1.01f}, 0.15f, 0.0001f);
    };
    // What counts is the distance to the centre of the blocked cell, (1.2, 1): from 1.04 it is
    // about 0.16, beyond the radius of 0.15, and from 1.06 about 0.14.
    EXPECT_EQ(step(1.04f).m_iCount, 0);
    EXPECT_THAT(step(1.06f), FieldsAre(1, IsAt(1.2f, 0, 1), NearObstacles::kCornerBlock));
    m_grid.BlockCell(6, 6);
    EXPECT_THAT(step(1.06f), FieldsAre(1, IsAt(1.2f, 0, 1), NearObstacles::kWallBlock));
}

TEST_F(Grid, ObstaclesComeAndGo) {
    // A block of 0.6 by 0.2 on a cell centre covers three cells; one of 0.4 by 0.4 centred on the
    // corner at (1.1, 1.1) covers two by two. A height of 0.005 is too low to block.
    const std::pair<Footprint, int> cases[] = {
        {{{1, 0, 1}, 1, 0, 0.6f, 0.2f}, 3}, {{{1.1f, 0, 1.1f}, 1, 0, 0.4f, 0.4f}, 4},
        {{{1, 0, 1}, 1, 0, 0.2f, 0.2f}, 1}, {{{1, 0, 1}, 1, 0.5f}, 1},
        {{{1, 0, 1}, 0.005f, 0.5f}, 0},
    };
    for (const auto& [footprint, cells] : cases) {
        m_grid.AddSceneObjectBlock(footprint);
        EXPECT_EQ(BlockedCells(), cells);
        m_grid.DeleteSceneObjectBlock(footprint);
        EXPECT_EQ(BlockedCells(), 0);
    }
}

TEST_F(Grid, AChestOffCentreIsACircleAndRemovesOnlyItsOwn) {
    const Footprint altar{{1, 0, 1}, 0.5f, 0.2f, 0, 0, true};
    const Vector3 chest(1.08f, 0, 1.08f);
    m_grid.AddSceneObjectBlock(altar);
    m_grid.AddChestBlock(chest);
    EXPECT_EQ(BlockedCells(), 0);
    // The point is about 0.14 from the chest but 0.25 from the altar, whose radius is 0.2, so the
    // height found here is the chest's alone.
    EXPECT_EQ(m_grid.GetHeight(1.18f, 1.18f), 0.1f);
    m_grid.DeleteChestBlock(chest);
    EXPECT_EQ(m_grid.GetHeight(1.18f, 1.18f), 0);
    EXPECT_NE(m_grid.CheckCollideCircle({1.2f, 0, 1}, 0.4f), nullptr);
    EXPECT_EQ(m_grid.CheckCollideCircle({1.2f, 0, 1}, 0.5f), nullptr);
    m_grid.DeleteSceneObjectBlock(altar);
    EXPECT_EQ(m_grid.GetHeight(1, 1), 0);
}

TEST_F(Grid, ARandomCellIsReachableAndUnoccupied) {
    m_grid.BlockCell(3, 0);
    for (int column = 0; column < 3; ++column) {
        m_grid.BlockCell(column, 1);
    }
    // The blocks close off a pocket of three cells. With two of them occupied a single choice
    // remains, so the random draw has a known answer; with the third taken too, the start cell
    // itself comes back.
    std::vector<Vector3> occupants{Cell(0, 0), Cell(1, 0)};
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_THAT(m_grid.GetRandomPositon(0, Cell(0, 0), occupants), IsAt(0.4f, 0, 0));
    }
    occupants.push_back(Cell(2, 0));
    EXPECT_THAT(m_grid.GetRandomPositon(0, Cell(1, 0), occupants), IsAt(0.2f, 0, 0));
}

TEST_F(Grid, WaterWavesKeepTheirDistance) {
    std::set<int> rows;
    for (int draw = 0; draw < 200; ++draw) {
        const auto [first, second] = m_grid.GetWaterWavePosition(0, Cell(7, 4));
        rows.insert(m_grid.GetCellGrid(first.x, first.z).y);
        EXPECT_GT(std::abs(first.z - second.z), 0.3f);
    }
    // Seen from row 4, the first wave keeps two rows or more away, so rows 3 and 5 are missing. A
    // room of 3 by 2 cells has no such row, and both waves fall back to the given cell.
    EXPECT_THAT(rows, ElementsAre(1, 2, 6, 7, 8));
    Build({{0, 2, 0, 0}});
    EXPECT_THAT(m_grid.GetWaterWavePosition(0, Cell(1, 1)),
                FieldsAre(IsAt(0.2f, 0, 0.2f), IsAt(0.2f, 0, 0.2f)));
}

}  // namespace
}  // namespace lodestep
