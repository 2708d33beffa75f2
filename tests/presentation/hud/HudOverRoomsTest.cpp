// The HUD of a run leaves what the player must see or reach in every shipped room in view: with
// the camera anywhere that it follows the player to, from one side of the room to the other and at
// the top and at the bottom of its bounds, no door, trap, chest, scene object, goods or monster
// lies under an opaque picture of the HUD.
#include <fmt/ranges.h>

#include "HudFixture.h"
#include "content/tables/DataManager.h"
#include "content/tables/room/GamePlayDesc.h"
#include "content/terrain/TerrainDescContainer.h"
#include "engine/rendering/Camera.h"
#include "engine/templates/Templates.h"
#include "presentation/builders/dungeon/RoomBuilder.h"
#include "protocol/scene/SceneRecords.h"
#include "support/HudCover.h"

namespace lodestep {
namespace {

// From a thing's feet to the middle of its body, in world units.
constexpr float kRaise = 0.15f;
// Camera places from one side of the room to the other.
constexpr int kSteps = 24;
// The player walks up to the middle of the floor cells along the side walls, and the camera trails
// it by its dead zone: so far inside the room's sides the camera's centre goes.
constexpr float kPlayerReach = 0.3f;
constexpr float kDeadZone = 0.2f;
constexpr int kTopSide = 1;

struct Thing {
    std::string m_what;
    Vector2 m_pos;  // room-local, on the ground
    // A top door's picture rises from its foot into the top wall, which the HUD's top strip
    // stands over; what must show is the doorway at its foot.
    bool m_bFootOnly = false;
};

std::vector<Thing> ThingsOf(const GamePlayDesc& room) {
    std::vector<Thing> things;
    const auto add = [&](std::string what, int id, Vector2 pos) {
        things.push_back({fmt::format("{} {}", what, id), pos});
    };
    for (const auto& [side, door] : room.m_DoorDic) {
        add("door on side", side, door.m_pos);
        things.back().m_bFootOnly = side == kTopSide;
    }
    for (const auto& trap : room.m_GeologyList) {
        add("hazard", trap.m_id, trap.m_pos);
        for (const auto& partner : trap.m_ParterInfoList) {
            add("its partner", partner.m_id, partner.m_pos);
        }
    }
    for (const auto& object : room.m_SceneObjectList) {
        add("scene object", object.m_id, object.m_pos);
    }
    for (const auto& chest : room.m_ChestList) {
        add("chest", chest.m_id, chest.m_pos);
    }
    for (const auto& item : room.m_ItemList) {
        add("item", item.m_id, item.m_pos);
    }
    for (const auto& slot : room.m_RandomList) {
        things.push_back({"random " + slot.m_id, slot.m_pos});
    }
    for (const auto& monster : room.m_MonsterList) {
        add("monster", monster.m_id, monster.m_pos);
    }
    return things;
}

class HudOverRooms : public HudFixture {
protected:
    HudOverRooms() {
        Templates::LoadScene("GameBattle");
        Data().m_vecCameraSize = Camera::Main()->HalfView();
        // A run's HUD with a potion to drink, whose button then shows too.
        EnterDungeon({.m_listPotion = {kPotion}});
        Step();
    }

    // Where the camera's centre stands as it follows the player from one side of the room to the
    // other, at the top and at the bottom of the room's bounds.
    static std::vector<Vector2> CameraPlaces(const RoomInfo& room) {
        const float left = room.m_vecTerrainMinPos.x + kPlayerReach + kDeadZone;
        const float right = room.m_vecTerrainMaxPos.x - kPlayerReach - kDeadZone;
        std::vector<Vector2> places;
        for (const float y : {room.m_vecCameraMinPos.y, room.m_vecCameraMaxPos.y}) {
            for (int step = 0; step <= kSteps; ++step) {
                const float x = Lerp(left, right, static_cast<float>(step) / kSteps);
                places.push_back(room.GetCameraBounds().Confine({x, y}));
            }
        }
        return places;
    }

    // What of the room lies under the HUD, one line a thing.
    static std::vector<std::string> Hidden(const GamePlayDesc& row) {
        const TerrainPtr terrain =
            DataManager::Instance().TerrainContainer().GetMapDecodeInfoByID(row.m_terrainId);
        if (!terrain) {
            return {fmt::format("room {} has no terrain {}", row.m_id, row.m_terrainId)};
        }
        const RoomInfo room = MeasureRoom({.m_iTterrainId = row.m_terrainId}, *terrain);
        Camera& camera = *Camera::Main();
        const Node& hud = At("BattleView");
        std::vector<std::string> hidden;
        for (const Thing& thing : ThingsOf(row)) {
            for (const Vector2 place : CameraPlaces(room)) {
                camera.GetNode().SetPosition({place, camera.GetNode().Position().z});
                std::optional<std::string> cover;
                for (const float raise : {0.0f, thing.m_bFootOnly ? 0.0f : kRaise}) {
                    const Vector3 point =
                        camera.WorldToScreenPoint({thing.m_pos.x, thing.m_pos.y + raise, 0});
                    cover = cover ? cover : CoverAt(hud, Vector2(point));
                }
                if (cover) {
                    hidden.push_back(
                        fmt::format("room {} ({}): {} at {:.1f},{:.1f} under {} "
                                    "with the camera at {:.2f},{:.2f}",
                                    row.m_id, row.m_name, thing.m_what, thing.m_pos.x,
                                    thing.m_pos.y, *cover, place.x, place.y));
                    break;
                }
            }
        }
        return hidden;
    }
};

TEST_F(HudOverRooms, NothingOfAShippedRoomLiesUnderTheHud) {
    // The pictures that the rooms must keep clear of are there (the action buttons are see-through
    // enough that what is behind them shows).
    const Node& health = Hud("Top_Left/Img_HP_Bg");
    ASSERT_TRUE(
        CoverAt(At("BattleView"), health.LocalToWorld().Point(health.LocalRect().Center())));
    ASSERT_TRUE(Shows("Bottom_Right/Btn_Potion"));
    int rooms = 0;
    std::vector<std::string> hidden;
    for (const auto& [id, row] : DataManager::Instance().GamePlayContainer().GamePlayDescDic()) {
        if (id != GamePlayDesc::kTownId) {
            ++rooms;
            for (std::string& line : Hidden(*row)) {
                hidden.push_back(std::move(line));
            }
        }
    }
    EXPECT_GT(rooms, 50);
    EXPECT_THAT(hidden, testing::IsEmpty()) << fmt::format("{}", fmt::join(hidden, "\n"));
}

}  // namespace
}  // namespace lodestep
