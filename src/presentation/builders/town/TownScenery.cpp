/*
 * Finds the town's layout and terrain, reads their templates ahead of time in small portions, and
 * later turns them into nodes and registered views. PrepareTown only warms up what
 * BuildTownTerrain and PopulateTown will ask for, so the town can also be built without it.
 * Scenery is put into BattleData under negative keys. Register and FindTaskTarget both get a task
 * target's key from TargetKey, which is what lets an id from a task lead back to its view.
 */
#include "presentation/builders/town/TownScenery.h"

#include <chrono>
#include <functional>
#include <limits>
#include <set>
#include <vector>

#include "content/tables/DataManager.h"
#include "content/tables/room/GamePlayDesc.h"
#include "content/tables/room/NpcDesc.h"
#include "content/tables/room/SceneObjectDesc.h"
#include "core/Debuger.h"
#include "engine/objects/Routine.h"
#include "presentation/BattleData.h"
#include "presentation/ViewFactory.h"
#include "presentation/builders/TerrainPieces.h"
#include "presentation/objects/figures/Npc.h"
#include "presentation/objects/props/SceneObj.h"

namespace lodestep {

namespace {

// Depth of the Background and MapTexture layers; Decorate is placed at 0 instead.
constexpr float kGroundDepth = 10;
constexpr int kMirrored = -1;

// This scene object sorts as if it stood at that depth, wherever it is placed.
constexpr int kFixedDepthObject = 2081;
constexpr float kFixedDepth = 5;

// What reading the town's templates may take of a frame. The boot's frames have room for it.
constexpr std::chrono::milliseconds kReadingTimeAFrame{4};

// The list is taken by value because the routine outlives the call that started it: the coroutine
// has to own the reads across its pauses.
Routine ReadInTurn(std::vector<std::function<void()>> reads) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point until = Clock::now() + kReadingTimeAFrame;
    for (const std::function<void()>& read : reads) {
        // The time is checked before a read, never during one, so a slow read can overrun the
        // limit. With reads of 3 ms each, the second starts at 3 ms and ends at 6, and the third
        // waits for the next frame.
        if (Clock::now() >= until) {
            co_await NextFrame();
            until = Clock::now() + kReadingTimeAFrame;
        }
        read();
    }
}

// The key under which a task's target is registered, if its id is small enough to have one.
std::optional<int> TargetKey(int id) {
    constexpr int kFactor = 100000;
    // The largest id with a key is 21474, as 21475 times the factor no longer fits an int.
    if (id <= 0 || id > std::numeric_limits<int>::max() / kFactor) {
        return std::nullopt;
    }
    // The mine gate, 2037, gets -203700000. Other scenery is keyed by its negated entity id,
    // counted up from the number of views, so the two kinds stay apart while there are fewer than
    // 100000 views.
    return -id * kFactor;
}

void PlacePiece(const Node& prefab, const MapItemInfo& piece, float depth, Node& parent) {
    Node& node = prefab.Instantiate(parent);
    node.SetLocalPosition({piece.m_iX, piece.m_iY, depth});
    // The flip multiplies the template's own scale, which keeps its size. Any value other than -1
    // leaves the scale as it is.
    if (piece.m_iScale == kMirrored) {
        node.SetLocalScale(node.LocalScale() * Vector3(-1, 1, 1));
    }
    if (piece.m_sortingLayer.empty()) {
        return;
    }
    const Handle<Node> body = node.Find("Body");
    if (auto* renderer = body ? body->FindComponent<SpriteRenderer>() : nullptr) {
        renderer->SetSortingLayerName(piece.m_sortingLayer);
    } else {
        Debuger::LogWarning("The terrain piece {} has no sprite on \"Body\"", piece.m_strPath);
    }
}

void PlaceLayer(const TerrainLayer& layer, float depth, Node& terrain) {
    Node& parent = Node::Create(std::string(layer.m_name), terrain);
    for (const MapItemInfo& piece : layer.m_pieces) {
        if (const auto prefab = piece.m_strPath.empty() ? nullptr : layer.LoadTemplate(piece)) {
            PlacePiece(*prefab, piece, depth, parent);
        }
    }
}

// Scenery has no entity in the simulation: its id only breaks ties in the depth order.
AddSceneObjectEvent Describe(int templateID, Vector2 position) {
    // The layout is flat: its y becomes the z of the position, and the height stays 0.
    return {.m_iEntityID = static_cast<int>(BattleData::Instance().m_ListBattleObjs.size()) + 1,
            .m_vPos = {position.x, 0, position.y},
            .m_iTemplateID = templateID};
}

void Register(BattleObj* view, bool isTaskTarget) {
    if (!view) {
        Debuger::Log("----获取的场景对象不存在----");
        return;
    }
    BattleData& data = BattleData::Instance();
    view->GetNode().SetName(std::to_string(view->m_iTemplateID));
    const auto key = isTaskTarget ? TargetKey(view->m_iTemplateID) : std::nullopt;
    // Only the first view of an id gets the target key. A second one with the same id falls back
    // to its negated entity id instead of taking the place of the first.
    data.AddBattleObj(key && !data.GetBattleObjByID(*key) ? *key : -view->m_iEntityID, *view, true);
}

}  // namespace

std::optional<TownLayout> FindTownLayout() {
    const DataManager& tables = DataManager::Instance();
    const GamePlayDesc* layout = tables.GamePlayContainer().GetGamePlayByID(GamePlayDesc::kTownId);
    TerrainPtr terrain =
        layout ? tables.TerrainContainer().GetMapDecodeInfoByID(layout->m_terrainId) : nullptr;
    if (!terrain) {
        return std::nullopt;
    }
    // The layout is a reference into the loaded table, so it is good only as long as that table
    // is, while the terrain is held by its pointer.
    return TownLayout{*layout, std::move(terrain)};
}

bool HasTownTables() {
    const DataManager& tables = DataManager::Instance();
    // PrepareTown does not wait for tables: without a layout or terrain it returns silently and
    // does not try again, so ask this first.
    return tables.HasLoaded(tables.GamePlayContainer()) &&
           tables.HasLoaded(tables.TerrainContainer()) &&
           tables.HasLoaded(tables.SceneObjectContainer()) &&
           tables.HasLoaded(tables.NpcContainer());
}

void PrepareTown(const Object& owner) {
    const std::optional<TownLayout> town = FindTownLayout();
    if (!town) {
        return;
    }
    // The terrain, which the reads hold, repeats its pieces a great deal.
    std::vector<std::function<void()>> reads;
    // The views point into the terrain's own strings, which `town` keeps alive for the whole
    // function.
    std::set<std::string_view> paths;
    for (const TerrainLayer& layer :
         {TerrainLayer::Background(*town->m_terrain), TerrainLayer::MapTexture(*town->m_terrain),
          TerrainLayer::Decorate(*town->m_terrain)}) {
        for (const MapItemInfo& piece : layer.m_pieces) {
            // The insertion fails for a path already seen, so a piece placed fifty times is read
            // once.
            if (!piece.m_strPath.empty() && paths.insert(piece.m_strPath).second) {
                // The piece is captured by reference and lives in the terrain. The copied pointer
                // keeps it valid in later frames, after `town` is gone.
                reads.emplace_back(
                    [layer, &piece, terrain = town->m_terrain] { layer.LoadTemplate(piece); });
            }
        }
    }
    for (const GamePlayDesc::SceneObject& entry : town->m_layout.m_SceneObjectList) {
        reads.emplace_back([id = entry.m_id] { ViewFactory::ReadSceneObjTemplate(id); });
    }
    for (const GamePlayDesc::Npc& entry : town->m_layout.m_NpcList) {
        reads.emplace_back([id = entry.m_id] { ViewFactory::ReadNpcTemplate(id); });
    }
    StartRoutine(owner, ReadInTurn(std::move(reads)));
}

void BuildTownTerrain(const GamePlayDesc& layout, const MapDecodeInfo& terrain, Node& mapBase) {
    Node& root = Node::Create(fmt::format("Terrain_{}", layout.m_terrainId), mapBase);
    PlaceLayer(TerrainLayer::Background(terrain), kGroundDepth, root);
    PlaceLayer(TerrainLayer::MapTexture(terrain), kGroundDepth, root);
    PlaceLayer(TerrainLayer::Decorate(terrain), 0, root);
}

void PopulateTown(const GamePlayDesc& layout) {
    for (const GamePlayDesc::SceneObject& entry : layout.m_SceneObjectList) {
        SceneObj* object = ViewFactory::AddSceneObj(Describe(entry.m_id, entry.m_pos));
        if (object && entry.m_id == kFixedDepthObject) {
            // Changed after the view is made from the layout's position, and before Register adds
            // it to the depth order.
            object->m_vecServerPos.z = kFixedDepth;
        }
        Register(object, entry.m_id == kMineGateID);
    }
    for (const GamePlayDesc::Npc& entry : layout.m_NpcList) {
        Npc* npc = ViewFactory::MakeNpc(Describe(entry.m_id, entry.m_pos));
        // A missing NPC is still passed on, as Register is what logs it; the check only guards the
        // call to Type.
        Register(npc, npc && npc->Type() != NpcType::Billboard);
    }
}

BattleObj* FindTaskTarget(int id) {
    const std::optional<int> key = TargetKey(id);
    return key ? BattleData::Instance().GetBattleObjByID(*key) : nullptr;
}

}  // namespace lodestep
