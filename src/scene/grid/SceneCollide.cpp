/*
 * Keeps one height per cell for the rooms of a level, plus a list of circles for blocks that do
 * not follow the cells, and answers movement questions from them. `Initialize` has to come first:
 * it sizes the grid and copies in the terrain, after which chests, scene objects and doors change
 * cells or circles. Line tests read the cells alone, while the standing and flying tests look at
 * the circles before the cell below. Random placement works on scratch lists that are members and
 * are refilled by each call, so even these searches change the object.
 */
#include "scene/grid/SceneCollide.h"

#include "content/tables/room/SceneObjectDesc.h"
#include "content/terrain/TerrainDescContainer.h"
#include "core/Debuger.h"
#include "core/GameConst.h"
#include "core/math/CGameCommon.h"
#include "core/math/CGameExtention.h"
#include "core/math/CGameRandom.h"
#include "protocol/scene/SceneRecords.h"

#include <algorithm>

namespace lodestep {

namespace {

// Half a cell's side. The grid's origin is moved back by this much, which puts the centre of a
// room's first cell, not its corner, on a multiple of the cell size.
constexpr float kHalfSide = 0.1f;
// Used when no room has a terrain whose size can be taken.
constexpr int kDefaultRoomWidth = 22;
constexpr int kDefaultRoomHeight = 12;
constexpr float kEpsilon = GameConst::epsilon;

// From this height a neighbouring cell is a square to a mover, below it a circle.
constexpr float kSquareBlockHeight = 1.0f;
// A mover that stands exactly at the limit distance merely touches the block and is not held by
// it.
constexpr double kTouchMargin = 1e-4;

// Below `kSquareBlockHeight`, so a chest's cell is round to a mover and can be slid past.
constexpr float kChestHeight = 0.1f;
constexpr float kChestRadius = 0.1f;
constexpr float kLeastBlock = 0.01f;  // lower objects do not block; smaller radii count as none
constexpr float kSingleCellSize = 0.3f;

// Far outside any grid, yet near enough for floats to tell neighbouring cells apart.
constexpr int kFarCells = 50000;

// Truncates toward zero. NaN and huge values land far outside.
int ToIndex(float cells) {
    return std::abs(cells) < kFarCells ? static_cast<int>(cells) : -kFarCells;
}

// `ToIndex` accepts magnitudes strictly below `kFarCells`, so no ordinary index can equal the
// marker.
bool IsFar(Vector2Int cell) {
    return cell.x == -kFarCells || cell.y == -kFarCells;
}

// The reverse of `GetWaveID`: x is packed first and z second, and z is held in `y`.
Vector2Int RoomOf(int64_t waveID) {
    Vector2Int room{};
    CGameCommon::parse_int64_key(waveID, room.x, room.y);
    return room;
}

bool IsUsable(const MapDecodeInfo* terrain) {
    return terrain != nullptr && terrain->m_iWidth > 0 && terrain->m_iHight > 0;
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

// A rectangle fills in the two sizes and any other shape the radius; `FillFootprint` tells them
// apart by that. Altars and portals block as true circles, while other round objects block the
// cell they stand in.
Footprint Footprint::Of(const SceneObjectDesc& row, const Vector3& pos) {
    Footprint footprint{pos, row.m_fHeight};
    if (row.m_stSize.m_eShape == eGameShape::Rectangle) {
        footprint.m_fSizeX = row.m_stSize.m_fSizeX;
        footprint.m_fSizeZ = row.m_stSize.m_fSizeZ;
    } else {
        footprint.m_fRadius = row.m_stSize.m_fRadius;
    }
    footprint.m_isBlockCircle =
        row.m_iType == eSceneObjectType::Altar || row.m_iType == eSceneObjectType::Portal;
    return footprint;
}

void CSceneCollide::Clear() {
    // The extent starts at room (0, 0) and can just grow, so the grid covers that room even if the
    // level has none there. With a total size of zero, every cell reads as blocked.
    m_iMinPosX = m_iMaxPosX = m_iMinPosZ = m_iMaxPosZ = 0;
    m_iTotalWidth = m_iTotalHeight = 0;
    m_iSingleWidth = kDefaultRoomWidth;
    m_iSingleHeight = kDefaultRoomHeight;
    m_fMinX = m_fMinZ = 0;
    m_afData.clear();
    m_stBlockCircleList.clear();
}

void CSceneCollide::Initialize(std::span<const GamePlayBase> rooms,
                               TerrainDescContainer& terrains) {
    Initialize(rooms, [&terrains](int id) { return terrains.GetMapDecodeInfoByID(id); });
}

void CSceneCollide::Initialize(std::span<const GamePlayBase> rooms,
                               const TerrainLookup& terrainOf) {
    // The order matters: `Clear` resets the room size, `ChooseRoomSize` sets it, and
    // `StretchToHold` multiplies by it. Resetting later would lose the chosen size.
    Clear();
    ChooseRoomSize(rooms, terrainOf);

    std::vector<const GamePlayBase*> fitting;
    for (const GamePlayBase& room : rooms) {
        if (StretchToHold(room)) {
            fitting.push_back(&room);
        } else {
            Debuger::LogWarning("room ({}, {}) does not fit the collision grid", room.m_iPosX,
                                room.m_iPosZ);
        }
    }

    // Both ends of the extent count, hence the 1: rooms -1 to 1 at 22 columns each make 3 * 22 =
    // 66 columns.
    m_iTotalWidth = m_iSingleWidth * (m_iMaxPosX - m_iMinPosX + 1);
    m_iTotalHeight = m_iSingleHeight * (m_iMaxPosZ - m_iMinPosZ + 1);
    m_fMinX = kSide * static_cast<float>(m_iSingleWidth * m_iMinPosX) - kHalfSide;
    m_fMinZ = kSide * static_cast<float>(m_iSingleHeight * m_iMinPosZ) - kHalfSide;
    // Everything starts blocked, so gaps between rooms and rooms without terrain stay closed. The
    // terrain copy below then opens the floor.
    m_afData.assign(static_cast<size_t>(m_iTotalWidth) * m_iTotalHeight, kBlocked);

    for (const GamePlayBase* room : fitting) {
        if (const auto terrain = terrainOf(room->m_iTterrainId)) {
            CopyTerrain({room->m_iPosX, room->m_iPosZ}, *terrain);
        }
    }
}

void CSceneCollide::ChooseRoomSize(std::span<const GamePlayBase> rooms,
                                   const TerrainLookup& terrainOf) {
    // One size serves the whole level, and the first usable terrain that fits the limits sets it.
    // Rooms of another size are cut or padded when they are copied.
    for (const GamePlayBase& room : rooms) {
        const auto terrain = terrainOf(room.m_iTterrainId);
        if (IsUsable(terrain.get()) && terrain->m_iWidth <= kMaxColumns &&
            terrain->m_iHight <= kMaxRows) {
            m_iSingleWidth = terrain->m_iWidth;
            m_iSingleHeight = terrain->m_iHight;
            return;
        }
    }
}

bool CSceneCollide::StretchToHold(const GamePlayBase& room) {
    const int minX = std::min(m_iMinPosX, room.m_iPosX);
    const int maxX = std::max(m_iMaxPosX, room.m_iPosX);
    const int minZ = std::min(m_iMinPosZ, room.m_iPosZ);
    const int maxZ = std::max(m_iMaxPosZ, room.m_iPosZ);
    // The wider extent is tried in local variables and stored after both limits hold, so a refused
    // room leaves the grid as it was. Earlier rooms therefore take precedence over later ones.
    if (m_iSingleWidth * (maxX - minX + 1) > kMaxColumns ||
        m_iSingleHeight * (maxZ - minZ + 1) > kMaxRows) {
        return false;
    }
    m_iMinPosX = minX;
    m_iMaxPosX = maxX;
    m_iMinPosZ = minZ;
    m_iMaxPosZ = maxZ;
    return true;
}

void CSceneCollide::CopyTerrain(Vector2Int room, const MapDecodeInfo& terrain) {
    const Vector2Int first = FirstCellOf(room);
    // The smaller size wins on both axes. A larger terrain is cut off at the room's edge instead
    // of running into its neighbour, and a smaller one leaves the rest blocked.
    for (int row = 0; row < std::min(m_iSingleHeight, terrain.m_iHight); ++row) {
        for (int column = 0; column < std::min(m_iSingleWidth, terrain.m_iWidth); ++column) {
            SetCell(first + Vector2Int(column, row), terrain.Height(row, column));
        }
    }
}

// Counts from the lowest room, so the result is not negative for rooms in the grid. With a lowest
// room of -1 and 22 columns, room 1 starts at column (1 + 1) * 22 = 44.
Vector2Int CSceneCollide::FirstCellOf(Vector2Int room) const {
    return (room - Vector2Int(m_iMinPosX, m_iMinPosZ)) * RoomSize();
}

bool CSceneCollide::IsInside(Vector2Int cell) const {
    return cell.x >= 0 && cell.x < m_iTotalWidth && cell.y >= 0 && cell.y < m_iTotalHeight;
}

float CSceneCollide::CellHeight(Vector2Int cell) const {
    // Cells lie row by row. Whatever lies outside counts as blocked, so callers may ask about
    // neighbours of edge cells without checking first.
    return IsInside(cell) ? m_afData[cell.y * m_iTotalWidth + cell.x] : kBlocked;
}

bool CSceneCollide::SetCell(Vector2Int cell, float height) {
    // A write outside the grid is refused and reported, so a footprint that sticks out loses just
    // its outer cells.
    if (!IsInside(cell)) {
        return false;
    }
    m_afData[cell.y * m_iTotalWidth + cell.x] = height;
    return true;
}

Vector2Int CSceneCollide::GetCellGrid(float x, float z) const {
    // The second component holds the z index, as it does for cells and rooms throughout.
    return {ToIndex((x - m_fMinX) / kSide), ToIndex((z - m_fMinZ) / kSide)};
}

Vector2Int CSceneCollide::GetGameplayOffset(float x, float z) const {
    return {m_iMinPosX + ToIndex((x - m_fMinX) / (kSide * m_iSingleWidth)),
            m_iMinPosZ + ToIndex((z - m_fMinZ) / (kSide * m_iSingleHeight))};
}

int64_t CSceneCollide::GetWaveID(const Vector3& pos) const {
    const Vector2Int room = GetGameplayOffset(pos.x, pos.z);
    return CGameCommon::get_int64_key(room.x, room.y);
}

Vector3 CSceneCollide::GetCellPosition(const Vector3& pos) const {
    const Vector2Int cell = GetCellGrid(pos.x, pos.z);
    return GetCellPosition(cell.x, cell.y);
}

Vector3 CSceneCollide::GetCellPosition(int gx, int gz) const {
    return {m_fMinX + kSide * gx + kHalfSide, 0, m_fMinZ + kSide * gz + kHalfSide};
}

bool CSceneCollide::IsCellBlocked(int gx, int gz, bool isFlyer) const {
    const float height = CellHeight({gx, gz});
    // A walker is stopped by anything off floor level, whether raised or sunken. A flyer passes
    // over both and is stopped from wall height upwards.
    return isFlyer ? height >= GameConst::m_fWallHeight : std::abs(height) > kEpsilon;
}

bool CSceneCollide::IsCellCentre(const Vector3& pos) const {
    // Tests a circle inside the cell, not the whole cell: a corner is about 0.14 from the centre
    // and fails the limit of 0.1.
    return CGameExtention::Distance(pos, GetCellPosition(pos)) < kHalfSide;
}

float CSceneCollide::GetBaseHeight(float x, float z) const {
    return CellHeight(GetCellGrid(x, z));
}

float CSceneCollide::GetHeight(float x, float z) const {
    // The first circle that holds the point decides, even if another circle or the cell below is
    // higher.
    for (const CCircle& circle : m_stBlockCircleList) {
        if (circle.Contains({x, 0, z})) {
            return circle.m_fHeight;
        }
    }
    return GetBaseHeight(x, z);
}

float CSceneCollide::GetHeight(float x, float z, float r) const {
    // Samples the centre and four points at distance r along the axes. Because the highest sample
    // is returned, the result is negative only when all five points are below floor level.
    return std::max({GetHeight(x, z), GetHeight(x - r, z), GetHeight(x + r, z), GetHeight(x, z - r),
                     GetHeight(x, z + r)});
}

bool CSceneCollide::StandCollide(const Vector3& pos) const {
    // The walker's rule of `IsCellBlocked`, but with the circles taken into account.
    return std::abs(GetHeight(pos.x, pos.z)) > kEpsilon;
}

bool CSceneCollide::FlyCollide(const Vector3& pos) const {
    return GetHeight(pos.x, pos.z) >= GameConst::m_fWallHeight;
}

bool CSceneCollide::MoveCollide(const Vector3& start, const Vector3& end, float& t) const {
    // `t` is the free share of the way, and is set even when nothing is hit. Values within
    // `kEpsilon` of 1 count as a free way.
    t = TryLineCollide(start, end, false);
    return t + kEpsilon < 1;
}

bool CSceneCollide::FlyerMoveCollide(const Vector3& start, const Vector3& end, float& t) const {
    t = TryLineCollide(start, end, true);
    return t + kEpsilon < 1;
}

bool CSceneCollide::MoveCollide(const Vector3& start, const Vector3& end) const {
    float t = 0;
    return MoveCollide(start, end, t);
}

bool CSceneCollide::FlyerMoveCollide(const Vector3& start, const Vector3& end) const {
    float t = 0;
    return FlyerMoveCollide(start, end, t);
}

// Halves the way until its ends lie in neighbouring cells.
float CSceneCollide::TryLineCollide(const Vector3& start, const Vector3& end, bool isFlyer) const {
    const Vector2Int from = GetCellGrid(start.x, start.z);
    const Vector2Int to = GetCellGrid(end.x, end.z);
    // Without this test a NaN or a huge coordinate would be halved on and on, as its ends would
    // not come to lie in neighbouring cells.
    if (IsFar(from) || IsFar(to)) {
        return 0;
    }
    // The starting cell itself is not tested, so a mover that is already in a blocked cell can
    // still leave it.
    if (from == to) {
        return 1;
    }
    if (std::abs(to.x - from.x) > 1 || std::abs(to.y - from.y) > 1) {
        const Vector3 middle = (start + end) * 0.5f;
        const float first = TryLineCollide(start, middle, isFlyer);
        // The second half is searched just when the first is free. From cell 0 to 4 with cell 3
        // blocked, the first half (0 to 2) gives 1, the second (2 to 4) gives 0, and the result is
        // 0.5 + 0.5 * 0 = 0.5.
        return first + kEpsilon < 1 ? first * 0.5f
                                    : 0.5f + 0.5f * TryLineCollide(middle, end, isFlyer);
    }
    const bool isDiagonal = from.x != to.x && from.y != to.y;
    const bool isBlocked =
        IsCellBlocked(to.x, to.y, isFlyer) || (isDiagonal && IsCornerBlocked(start, end, isFlyer));
    return isBlocked ? 0 : 1;
}

// A diagonal step also crosses one of the two cells beside its shared corner: the line reaches the
// corner's row before its column, or the other way round. A line through the corner itself (within
// `kEpsilon`) squeezes between both, so either stops it.
bool CSceneCollide::IsCornerBlocked(const Vector3& start, const Vector3& end, bool isFlyer) const {
    const Vector2Int from = GetCellGrid(start.x, start.z);
    const Vector2Int to = GetCellGrid(end.x, end.z);
    // The midpoint of two diagonal neighbours' centres is the corner they share.
    const Vector3 corner = (GetCellPosition(from.x, from.y) + GetCellPosition(to.x, to.y)) * 0.5f;
    // A cross product whose sign tells the side of the line on which the corner lies. From (0,
    // 0.05) to (0.2, 0.2) with the corner at (0.1, 0.1) it is 0.15 * 0.1 - 0.2 * 0.05 = 0.005: the
    // line is at z = 0.125 when it reaches x = 0.1, so it enters the new row first.
    const float side =
        (end.z - start.z) * (corner.x - start.x) - (end.x - start.x) * (corner.z - start.z);
    // A corner on one side of the line means the row comes first for a step along +x and +z or
    // along -x and -z, and the column first for the other two; each step is exactly 1 or -1.
    const float rowFirst = side * static_cast<float>((to.x - from.x) * (to.y - from.y));
    return (rowFirst >= -kEpsilon && IsCellBlocked(from.x, to.y, isFlyer)) ||
           (rowFirst <= kEpsilon && IsCellBlocked(to.x, from.y, isFlyer));
}

float CSceneCollide::Bresenham(int xs, int zs, int xe, int ze, bool isFlyer) const {
    Vector2Int cell(xs, zs);
    const Vector2Int delta(xe - xs, ze - zs);
    // The longer axis advances on every step and the shorter one when the error allows it. On a
    // tie x is the longer one.
    const int major = std::abs(delta.x) < std::abs(delta.y) ? 1 : 0;
    const int minor = 1 - major;
    const int steps = std::abs(delta[major]);
    const int rise = std::abs(delta[minor]);

    // Whole numbers keep the error exact. From (0, 0) to (4, 2) it starts at 2 * 2 - 4 = 0, and
    // the cells visited are (1, 1), (2, 1), (3, 2) and (4, 2).
    int error = 2 * rise - steps;
    for (int step = 0; step < steps; ++step) {
        if (error >= 0) {
            cell[minor] += Sign(delta[minor]);
            error -= 2 * steps;
        }
        cell[major] += Sign(delta[major]);
        if (IsCellBlocked(cell.x, cell.y, isFlyer)) {
            // The share of steps done before the blocked one: if (3, 2) in that example is
            // blocked, the result is 2 / 4 = 0.5. The start is not tested, and a walk of no steps
            // gives 1.
            return static_cast<float>(step) / static_cast<float>(steps);
        }
        error += 2 * rise;
    }
    return 1;
}

const CCircle* CSceneCollide::CheckCollideCircle(const Vector3& vNextPos, float fMinY) const {
    for (const CCircle& circle : m_stBlockCircleList) {
        // A circle no higher than `fMinY` is passed over. The returned pointer leads into the
        // list, so adding or deleting a block can invalidate it.
        if (circle.Contains(vNextPos) && circle.m_fHeight > fMinY + kEpsilon) {
            return &circle;
        }
    }
    return nullptr;
}

NearObstacles CSceneCollide::CheckCollideDirect(const Vector3& vOriPos, const Vector3& vNextPos,
                                                float fMinDis, float fMinY) const {
    const auto isWithin = [fMinDis](float distance) {
        return std::abs(distance) + kTouchMargin <= fMinDis;
    };
    // The eight neighbours are those of the old position, but the distances are measured from the
    // next one.
    const Vector3 centre = GetCellPosition(vOriPos);

    NearObstacles near;
    for (const Vector3& offset : CGameCommon::g_eightCell) {
        const Vector3 cell = centre + offset;
        const float height = GetBaseHeight(cell.x, cell.z);
        if (height < fMinY) {
            continue;
        }
        // A low neighbour is measured by its distance to the centre, which rounds its corners. A
        // high one is measured on each axis separately, which keeps it square so that a mover
        // slides straight along a wall.
        const bool blocks = height < kSquareBlockHeight
                                ? isWithin(CGameExtention::Distance(vNextPos, cell))
                                : isWithin(cell.x - vNextPos.x) && isWithin(cell.z - vNextPos.z);
        if (blocks) {
            ++near.m_iCount;
            // A later hit overwrites the position and kind of an earlier one, and the count alone
            // tells that there were several.
            near.m_vBlockPos = cell;
            near.m_fBlockY = IsLoneCorner(cell, vNextPos) ? NearObstacles::kCornerBlock
                                                          : NearObstacles::kWallBlock;
        }
    }
    return near;
}

// Whether no wall continues the block on the mover's side of it.
bool CSceneCollide::IsLoneCorner(const Vector3& block, const Vector3& mover) const {
    // Steps one cell towards the mover on each axis. The three cells looked at are the diagonal
    // one and the two beside the block; one high cell among them makes the block part of a wall.
    const float x = block.x + (mover.x > block.x ? kSide : -kSide);
    const float z = block.z + (mover.z > block.z ? kSide : -kSide);
    return std::max({GetBaseHeight(x, z), GetBaseHeight(block.x, z), GetBaseHeight(x, block.z)}) <
           kSquareBlockHeight;
}

void CSceneCollide::AddChestBlock(const Vector3& pos) {
    // A chest near a cell's centre takes the whole cell. Elsewhere it gets a small circle of its
    // own, as a full cell would block ground it does not stand on.
    if (IsCellCentre(pos)) {
        SetCellAt(pos.x, pos.z, kChestHeight);
    } else {
        m_stBlockCircleList.emplace_back(Vector2(pos.x, pos.z), kChestRadius, kChestHeight);
    }
}

void CSceneCollide::DeleteChestBlock(const Vector3& pos) {
    // Has to make the same choice as `AddChestBlock`, so it needs the position the chest was added
    // with. The cell goes back to floor level, not to an earlier height.
    if (IsCellCentre(pos)) {
        SetCellAt(pos.x, pos.z, 0);
        return;
    }
    // By its centre: the circle of an altar or another chest may hold the point as well.
    const auto own =
        std::ranges::find(m_stBlockCircleList, Vector2(pos.x, pos.z), &CCircle::m_vCentrePos);
    // One circle is removed per call, so of two chests on the same spot the other keeps its block.
    if (own != m_stBlockCircleList.end()) {
        m_stBlockCircleList.erase(own);
    }
}

void CSceneCollide::AddSceneObjectBlock(const Footprint& footprint) {
    if (footprint.m_fHeight < kLeastBlock) {
        return;
    }
    if (footprint.m_isBlockCircle) {
        m_stBlockCircleList.emplace_back(Vector2(footprint.m_vPos.x, footprint.m_vPos.z),
                                         footprint.m_fRadius, footprint.m_fHeight);
    } else {
        FillFootprint(footprint, footprint.m_fHeight);
    }
}

void CSceneCollide::DeleteSceneObjectBlock(const Footprint& footprint) {
    // The same limit as for adding. Without it, deleting a flat object would level cells that it
    // had not raised.
    if (footprint.m_fHeight < kLeastBlock) {
        return;
    }
    if (footprint.m_isBlockCircle) {
        const Vector2 centre(footprint.m_vPos.x, footprint.m_vPos.z);
        // Removes every circle whose centre nearly matches, not just the first.
        std::erase_if(m_stBlockCircleList, [centre](const CCircle& circle) {
            return NearlyEqual(circle.m_vCentrePos, centre);
        });
    } else {
        FillFootprint(footprint, 0);
    }
}

void CSceneCollide::FillFootprint(const Footprint& footprint, float height) {
    const Vector3& pos = footprint.m_vPos;
    // A round object or a small rectangle takes the one cell under its position, whatever its
    // exact radius.
    if (footprint.m_fRadius > kLeastBlock ||
        (footprint.m_fSizeX < kSingleCellSize && footprint.m_fSizeZ < kSingleCellSize)) {
        SetCellAt(pos.x, pos.z, height);
        return;
    }
    // Adding half a side before the division rounds to the nearest number of cells: a size of 0.6
    // gives 0.7 / 0.2 = 3.5, cut to 3 columns.
    const int columns = ToIndex((footprint.m_fSizeX + kHalfSide) / kSide);
    const int rows = ToIndex((footprint.m_fSizeZ + kHalfSide) / kSide);
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            // The cells are centred on the position: three columns lie at -0.2, 0 and +0.2 from
            // it, two at -0.1 and +0.1.
            SetCellAt(pos.x - (columns - 1) * kHalfSide + kSide * i,
                      pos.z - (rows - 1) * kHalfSide + kSide * j, height);
        }
    }
}

// A door is two cells wide, along its wall.
void CSceneCollide::SetDoor(const Vector3& pos, int face, float height) {
    const auto wall = static_cast<eDoorFace>(face);
    // The position lies on the border between the door's two cells, so half a side each way
    // reaches both centres. A door along x at x = 1.1 sets the cells centred on 1.0 and 1.2.
    const bool runsAlongX = wall == eDoorFace::Forward || wall == eDoorFace::Back;
    const Vector2 half = runsAlongX ? Vector2(kHalfSide, 0) : Vector2(0, kHalfSide);
    SetCellAt(pos.x - half.x, pos.z - half.y, height);
    SetCellAt(pos.x + half.x, pos.z + half.y, height);
}

// Leaves in m_PosList the start cell and the floor of the room that connects to it.
void CSceneCollide::FloodRoom(Vector2Int room, Vector2Int start) {
    const Vector2Int first = FirstCellOf(room);
    m_PosSet.assign(static_cast<size_t>(m_iSingleWidth) * m_iSingleHeight, false);
    const auto firstVisit = [&](Vector2Int cell) {
        const Vector2Int local = cell - first;
        // Cells of other rooms are refused, which keeps the flood from leaking out through an open
        // door.
        if (local.x < 0 || local.x >= m_iSingleWidth || local.y < 0 || local.y >= m_iSingleHeight) {
            return false;
        }
        auto visited = m_PosSet[local.y * m_iSingleWidth + local.x];
        const bool isNew = !visited;
        visited = true;
        return isNew;
    };

    m_PosList.assign(1, start);
    // Marks the start as visited so that it is not listed twice. It is in the list whatever its
    // height, even if something stands on it.
    firstVisit(start);
    // The list is its own queue: cells found are appended and reached later by the same loop. It
    // runs on an index because appending can move the elements.
    for (size_t i = 0; i < m_PosList.size(); ++i) {
        for (const stDirectPair& step : CGameCommon::g_directPairList) {
            const Vector2Int next = m_PosList[i] + Vector2Int(step.x, step.z);
            // Just cells at exactly floor level are entered. The height is tested first, so
            // `firstVisit` marks no blocked cells.
            if (CellHeight(next) == 0 && firstVisit(next)) {
                m_PosList.push_back(next);
            }
        }
    }
}

Vector3 CSceneCollide::GetRandomPositon(int64_t lWaveID, const Vector3& vStartPos,
                                        std::span<const Vector3> occupants) {
    FloodRoom(RoomOf(lWaveID), GetCellGrid(vStartPos.x, vStartPos.z));
    for (const Vector3& occupant : occupants) {
        // Taken out after the flood, so an occupant's cell cannot be chosen but does not cut off
        // the floor behind it.
        std::erase(m_PosList, GetCellGrid(occupant.x, occupant.z));
    }
    // Every reachable cell is occupied, so the start cell is used although something may stand
    // there.
    if (m_PosList.empty()) {
        return GetCellPosition(vStartPos);
    }
    const Vector2Int cell = m_PosList[CGameRandom::Instance().RandInt(std::ssize(m_PosList))];
    return GetCellPosition(cell.x, cell.y);
}

WaterWavePositions CSceneCollide::GetWaterWavePosition(int64_t lWaveID, const Vector3& vIgnorePos) {
    constexpr int kFirstRow = 1;
    constexpr int kBackWallRows = 3;
    const int base = FirstCellOf(RoomOf(lWaveID)).y;
    const Vector2Int ignored = GetCellGrid(vIgnorePos.x, vIgnorePos.z);

    m_RowList.clear();
    // The first row and the last three are left out: a room of 12 rows offers rows 1 to 8.
    for (int row = kFirstRow; row < m_iSingleHeight - kBackWallRows; ++row) {
        m_RowList.push_back(base + row);
    }
    const auto pickAwayFrom = [&](int taken) {
        // The list keeps shrinking between the two picks, so the second row also stays clear of
        // the ignored one. With row 5 ignored, 1, 2, 3, 7 and 8 remain; if 2 is picked, 7 and 8
        // are left for the second.
        std::erase_if(m_RowList, [taken](int row) { return std::abs(row - taken) <= 1; });
        // A room too low to leave a choice falls back to the ignored row.
        return m_RowList.empty() ? ignored.y : CGameRandom::Instance().Choose(m_RowList);
    };
    const int first = pickAwayFrom(ignored.y);
    const int second = pickAwayFrom(first);
    // Both positions share the column of `vIgnorePos`; just the rows are random.
    return {GetCellPosition(ignored.x, first), GetCellPosition(ignored.x, second)};
}

}  // namespace lodestep
