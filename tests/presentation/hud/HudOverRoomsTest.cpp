// The HUD of a run leaves what the player must see or reach in every shipped room in view: with
// the camera anywhere that it follows the player to, from one side of the room to the other and
// from the bottom of its bounds to the top, no door, trap, chest, scene object, goods or monster
// lies under a picture of the HUD, however faint.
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

using enum LogicEventType;
using testing::SizeIs;

// A picture that lets the fight read through hides it all the same.
constexpr float kAnyPicture = 1.0f / 255;
// Points from a thing's feet up to the middle of its body, in world units.
constexpr float kRaises[] = {0, 0.05f, 0.1f, 0.15f};
// Camera heights from the bottom of the room's bounds to the top.
constexpr int kHeightSteps = 4;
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
        // A run's HUD in the middle of a fight, with a potion to drink, a relic and a curse.
        EnterDungeon({.m_listPotion = {kPotion}, .m_listRelic = {kRelic}, .m_listCurse = {kCurse}});
        SendLogicEvent(UpdateMonsterHP, {0.5f, "5/10", "蝙蝠", "Bat"});
        Step();
    }

    // Whether a picture of the HUD lies at that point of the screen: the HUD stands still while the
    // camera moves, so each pixel is asked once.
    bool Covered(Vector2 point) {
        const int x = static_cast<int>(point.x);
        const int y = static_cast<int>(point.y);
        if (x < 0 || y < 0 || x >= Screen::kWidth || y >= Screen::kHeight) {
            return false;
        }
        m_cover.resize(static_cast<size_t>(Screen::kWidth * Screen::kHeight), kUnknown);
        int8_t& cover = m_cover[static_cast<size_t>(y * Screen::kWidth + x)];
        if (cover == kUnknown) {
            cover = CoverAt(At("BattleView"), Vector2(x + 0.5f, y + 0.5f), kAnyPicture) ? 1 : 0;
        }
        return cover == 1;
    }

    // Where on the screen a point of the room is with the camera's centre there.
    static Vector2 OnScreen(Vector2 camera, Vector2 point) {
        Node& node = Camera::Main()->GetNode();
        node.SetPosition({camera, node.Position().z});
        return Vector2(Camera::Main()->WorldToScreenPoint({point, 0}));
    }

    // What of the room lies under the HUD, one line a thing. The player walks up to the middle of
    // the floor cells along the side walls and the camera trails it by its dead zone, so the
    // camera's centre goes from so far inside the left wall to so far inside the right, at every
    // height within the room's bounds. A point of a thing then sweeps a line across the screen.
    std::vector<std::string> Hidden(const GamePlayDesc& row) {
        const TerrainPtr terrain =
            DataManager::Instance().TerrainContainer().GetMapDecodeInfoByID(row.m_terrainId);
        if (!terrain) {
            return {fmt::format("room {} has no terrain {}", row.m_id, row.m_terrainId)};
        }
        const RoomInfo room = MeasureRoom({.m_iTterrainId = row.m_terrainId}, *terrain);
        const CameraBounds bounds = room.GetCameraBounds();
        const float left = room.m_vecTerrainMinPos.x + kPlayerReach + kDeadZone;
        const float right = room.m_vecTerrainMaxPos.x - kPlayerReach - kDeadZone;
        const float low = bounds.Confine({left, room.m_vecCameraMinPos.y}).y;
        const float high = bounds.Confine({left, room.m_vecCameraMaxPos.y}).y;
        std::vector<std::string> hidden;
        for (const Thing& thing : ThingsOf(row)) {
            std::optional<std::string> found;
            for (int step = 0; step <= kHeightSteps && !found; ++step) {
                const float height = Lerp(low, high, static_cast<float>(step) / kHeightSteps);
                for (const float raise : kRaises) {
                    if (found || (thing.m_bFootOnly && raise > 0)) {
                        break;
                    }
                    const Vector2 point = thing.m_pos + Vector2(0, raise);
                    const Vector2 from = OnScreen(bounds.Confine({left, height}), point);
                    const Vector2 to = OnScreen(bounds.Confine({right, height}), point);
                    const int pixels = static_cast<int>(std::ceil(Distance(from, to))) + 1;
                    for (int i = 0; i <= pixels && !found; ++i) {
                        const float along = static_cast<float>(i) / static_cast<float>(pixels);
                        const Vector2 at = Lerp(from, to, along);
                        if (Covered(at)) {
                            const Vector2 pixel(std::floor(at.x) + 0.5f, std::floor(at.y) + 0.5f);
                            found = fmt::format(
                                "room {} ({}): {} at {:.1f},{:.1f} under {} with the camera at "
                                "{:.2f},{:.2f}",
                                row.m_id, row.m_name, thing.m_what, thing.m_pos.x, thing.m_pos.y,
                                CoverAt(At("BattleView"), pixel, kAnyPicture).value_or(""),
                                Lerp(left, right, along), height);
                        }
                    }
                }
            }
            if (found) {
                hidden.push_back(*found);
            }
        }
        return hidden;
    }

private:
    static constexpr int8_t kUnknown = -1;
    std::vector<int8_t> m_cover;
};

TEST_F(HudOverRooms, NothingOfAShippedRoomLiesUnderTheHud) {
    // The pictures that the rooms must keep clear of are there, see-through ones among them.
    for (const char* path : {"Top_Left/Img_HP_Bg", "Bottom_Right/Btn_AttackComm",
                             "Bottom_Right/Btn_Potion", "Joystick_Left/BackGround",
                             "Bottom/Btn_Chat", "Top_Right/Img_Map", "Top/Img_MonsterHP"}) {
        const Node& piece = Hud(path);
        ASSERT_TRUE(Covered(piece.LocalToWorld().Point(piece.LocalRect().Center()))) << path;
    }
    ASSERT_THAT(Cells("Top_Right/Node_Relic/Img_Bg"), SizeIs(1));
    ASSERT_THAT(Cells("Top_Right/Node_Curses/Img_Bg"), SizeIs(1));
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

// The bar of the monster under attack shows over the top strip in the middle of a fight: it hides
// none of the strip's other pieces, the map among them.
TEST_F(HudOverRooms, TheMonsterBarLeavesTheTopStripInView) {
    const auto onScreen = [this](const char* path) {
        const Node& piece = Hud(path);
        const Vector2 a = piece.LocalToWorld().Point(piece.LocalRect().Min());
        const Vector2 b = piece.LocalToWorld().Point(piece.LocalRect().Max());
        return std::pair{Vector2(std::min(a.x, b.x), std::min(a.y, b.y)),
                         Vector2(std::max(a.x, b.x), std::max(a.y, b.y))};
    };
    ASSERT_TRUE(Shows("Top/Img_MonsterHP"));
    const auto [low, high] = onScreen("Top/Img_MonsterHP");
    for (const char* path :
         {"Top_Left/Img_HP_Bg", "Top_Left/Btn_HeadBg", "Top_Left/Btn_Return",
          "Top_Right/Btn_Questionnaire", "Top_Right/Btn_Pack", "Top_Right/Img_MoneyBg",
          "Top_Right/Img_Map", "Top_Right/Node_Relic", "Top_Right/Node_Curses"}) {
        ASSERT_TRUE(Shows(path)) << path;
        const auto [otherLow, otherHigh] = onScreen(path);
        const bool apart = high.x <= otherLow.x || otherHigh.x <= low.x || high.y <= otherLow.y ||
                           otherHigh.y <= low.y;
        EXPECT_TRUE(apart) << path << " at " << otherLow.x << "," << otherLow.y << " to "
                           << otherHigh.x << "," << otherHigh.y
                           << " lies under the monster's bar at " << low.x << "," << low.y << " to "
                           << high.x << "," << high.y;
    }
}

}  // namespace
}  // namespace lodestep
