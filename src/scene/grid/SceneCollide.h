// The collision model of a run: one height grid over all its rooms, and a few round obstacles.
//
// A cell of height 0 is floor and a negative one a pit. Anything but floor stops a walker; 0.4 and
// above stops a flyer too. Heights (y) of the points passed in are ignored.
#pragma once

#include "core/math/CCircle.h"
#include "engine/base/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace lodestep {

class TerrainDescContainer;
struct GamePlayBase;
struct MapDecodeInfo;
struct SceneObjectDesc;

// What a scene object puts in the way.
struct Footprint {
    Vector3 m_vPos{};
    float m_fHeight = 0;
    float m_fRadius = 0;  // 0 for a rectangle
    float m_fSizeX = 0;
    float m_fSizeZ = 0;
    bool m_isBlockCircle = false;  // a true circle, where the others fill whole cells

    static Footprint Of(const SceneObjectDesc& row, const Vector3& pos);
};

// The cells next to a mover that block its step.
struct NearObstacles {
    int m_iCount = 0;
    Vector3 m_vBlockPos{};  // the centre of the last one
    float m_fBlockY = 0;    // kWallBlock or kCornerBlock

    static constexpr float kWallBlock = 10.0f;
    static constexpr float kCornerBlock = 0.2f;  // stands alone, so a mover can slip past it
};

struct WaterWavePositions {
    Vector3 m_vPos1{};
    Vector3 m_vPos2{};
};

class CSceneCollide {
public:
    static constexpr float kSide = 0.2f;       // of a cell
    static constexpr float kBlocked = 100.0f;  // also everything outside the rooms
    static constexpr int kMaxColumns = 512;
    static constexpr int kMaxRows = 256;

    // Null for a terrain that does not exist.
    using TerrainLookup = std::function<std::shared_ptr<const MapDecodeInfo>(int terrainID)>;

    CSceneCollide() { Clear(); }

    void Clear();
    // Every room gets the size of the first terrain. A room that would stretch the grid past its
    // limits is left out.
    void Initialize(std::span<const GamePlayBase> rooms, TerrainDescContainer& terrains);
    void Initialize(std::span<const GamePlayBase> rooms, const TerrainLookup& terrainOf);

    // The cell alone, without the round obstacles.
    float GetBaseHeight(float x, float z) const;
    float GetHeight(float x, float z) const;
    // The highest ground under a body of radius `r`.
    float GetHeight(float x, float z, float r) const;
    bool StandCollide(const Vector3& pos) const;
    bool FlyCollide(const Vector3& pos) const;

    // True when the way is blocked; `t` is the free fraction of it. The line tests look at cells
    // only, and never at the one they start in.
    bool MoveCollide(const Vector3& start, const Vector3& end, float& t) const;
    bool FlyerMoveCollide(const Vector3& start, const Vector3& end, float& t) const;
    bool MoveCollide(const Vector3& start, const Vector3& end) const;
    bool FlyerMoveCollide(const Vector3& start, const Vector3& end) const;
    float TryLineCollide(const Vector3& start, const Vector3& end, bool isFlyer) const;
    float Bresenham(int xs, int zs, int xe, int ze, bool isFlyer) const;

    // The first round obstacle that holds the point and is taller than `fMinY`, or null.
    const CCircle* CheckCollideCircle(const Vector3& vNextPos, float fMinY) const;
    NearObstacles CheckCollideDirect(const Vector3& vOriPos, const Vector3& vNextPos, float fMinDis,
                                     float fMinY) const;

    // Cells and rooms are (column, row). Both truncate toward zero, so a point just before the
    // grid's low edge still counts as inside.
    Vector2Int GetCellGrid(float x, float z) const;
    Vector2Int GetGameplayOffset(float x, float z) const;
    int64_t GetWaveID(const Vector3& pos) const;
    Vector3 GetCellPosition(const Vector3& pos) const;
    Vector3 GetCellPosition(int gx, int gz) const;
    bool IsCellBlocked(int gx, int gz, bool isFlyer) const;
    bool IsCellCentre(const Vector3& pos) const;
    // In cells.
    Vector2Int RoomSize() const { return {m_iSingleWidth, m_iSingleHeight}; }

    void AddChestBlock(const Vector3& pos);
    void DeleteChestBlock(const Vector3& pos);
    void AddSceneObjectBlock(const Footprint& footprint);
    void DeleteSceneObjectBlock(const Footprint& footprint);
    void OpenDoor(const Vector3& pos, int iDoorFaceIndex) { SetDoor(pos, iDoorFaceIndex, 0); }
    void CloseDoor(const Vector3& pos, int iDoorFaceIndex) {
        SetDoor(pos, iDoorFaceIndex, kBlocked);
    }
    // False for a cell outside the grid.
    bool OpenCell(int gx, int gz) { return SetCell({gx, gz}, 0); }
    bool BlockCell(int gx, int gz) { return SetCell({gx, gz}, kBlocked); }

    // The centre of a floor cell of the room that a walker can reach from `vStartPos` and that
    // none of `occupants` stands in; the start cell when there is none.
    Vector3 GetRandomPositon(int64_t lWaveID, const Vector3& vStartPos,
                             std::span<const Vector3> occupants = {});
    // Two cells in the column of `vIgnorePos`, clear of its row and of each other. Where the room
    // has no such row, the cell of `vIgnorePos` stands in.
    WaterWavePositions GetWaterWavePosition(int64_t lWaveID, const Vector3& vIgnorePos);

private:
    void ChooseRoomSize(std::span<const GamePlayBase> rooms, const TerrainLookup& terrainOf);
    bool StretchToHold(const GamePlayBase& room);
    void CopyTerrain(Vector2Int room, const MapDecodeInfo& terrain);
    Vector2Int FirstCellOf(Vector2Int room) const;
    bool IsInside(Vector2Int cell) const;
    float CellHeight(Vector2Int cell) const;
    bool SetCell(Vector2Int cell, float height);
    void SetCellAt(float x, float z, float height) { SetCell(GetCellGrid(x, z), height); }
    void FillFootprint(const Footprint& footprint, float height);
    void SetDoor(const Vector3& pos, int face, float height);
    bool IsCornerBlocked(const Vector3& start, const Vector3& end, bool isFlyer) const;
    bool IsLoneCorner(const Vector3& block, const Vector3& mover) const;
    void FloodRoom(Vector2Int room, Vector2Int start);

    int m_iMinPosX, m_iMaxPosX, m_iMinPosZ, m_iMaxPosZ;  // the rooms covered
    int m_iTotalWidth, m_iTotalHeight;                   // cells
    int m_iSingleWidth, m_iSingleHeight;
    float m_fMinX, m_fMinZ;       // the grid's low edges
    std::vector<float> m_afData;  // row by row
    std::vector<CCircle> m_stBlockCircleList;

    // Scratch space of the random picks.
    std::vector<bool> m_PosSet;
    std::vector<Vector2Int> m_PosList;
    std::vector<int> m_RowList;
};

}  // namespace lodestep
