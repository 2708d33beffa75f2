// Every shipped dungeon room, laid out in one run with all that its row places, is drawn without a
// missing piece, template or sprite. With LODESTEP_SHOTS set it leaves a picture of each room.
#include "content/tables/DataManager.h"
#include "content/tables/room/GamePlayDesc.h"
#include "content/tables/room/GeologyDesc.h"
#include "engine/rendering/Camera.h"
#include "engine/templates/Templates.h"
#include "presentation/builders/dungeon/BattleMain.h"
#include "presentation/views/ViewRig.h"
#include "protocol/CodeEngine.h"
#include "scene/SceneLogicManager.h"

namespace lodestep {
namespace {

using namespace testing;

constexpr int kColumns = 6;
constexpr Vector2 kRoomSize{4.8f, 2.4f};

class RoomPortrait : public ViewRig {
protected:
    // The rooms of one chapter; the town is not a dungeon room.
    static std::vector<const GamePlayDesc*> RoomsOf(int chapter) {
        std::vector<const GamePlayDesc*> rooms;
        for (const auto& [id, row] :
             DataManager::Instance().GamePlayContainer().GamePlayDescDic()) {
            if (id != GamePlayDesc::kTownId && row->m_terrainId / 10000 == chapter) {
                rooms.push_back(row);
            }
        }
        return rooms;
    }

    void Load(int chapter, const std::vector<const GamePlayDesc*>& rooms) {
        NotifyStartLoadScene load;
        load.m_iChapterID = chapter;
        int doorID = 100;
        for (size_t i = 0; i < rooms.size(); ++i) {
            const Vector2Int place(static_cast<int>(i) % kColumns, static_cast<int>(i) / kColumns);
            GamePlayBase room{.m_iGamePlayID = rooms[i]->m_id,
                              .m_iTterrainId = rooms[i]->m_terrainId,
                              .m_iPosX = place.x,
                              .m_iPosZ = place.y,
                              .m_iRoomType = static_cast<eRoomType>(rooms[i]->m_type),
                              .m_vecMinPos = Vector2(place) * kRoomSize};
            for (const auto& [side, door] : rooms[i]->m_DoorDic) {
                const Vector2 at = room.m_vecMinPos + door.m_pos;
                room.m_ListGameDoors.push_back(
                    {doorID++, door.m_id, {at.x, 0, at.y}, eDoorState::Closed});
            }
            load.m_listGamePlay.push_back(room);
        }
        SceneLogicManager::Instance().OnMessage(NotifyStartLoadScene::kId,
                                                *CodeEngine::encode(load));
        Templates::LoadScene("GameBattle");
        Camera::Main()->GetNode().AddComponent<BattleMain>();
        Step();
        EXPECT_THAT(TakeProblems(), HasSubstr("Send net message error"));
    }

    // What the server would add on entry, at world positions.
    void Fill(const GamePlayDesc& row, Vector2 origin) {
        const auto at = [origin](Vector2 pos) {
            return Vector3(origin.x + pos.x, 0, origin.y + pos.y);
        };
        for (const auto& monster : row.m_MonsterList) {
            Facade().AddMonster(m_nextID++, 20, at(monster.m_pos), monster.m_id);
        }
        for (const auto& item : row.m_ItemList) {
            Facade().AddItem(m_nextID++, at(item.m_pos), item.m_id, false);
        }
        for (const auto& chest : row.m_ChestList) {
            Facade().AddChest(m_nextID++, at(chest.m_pos), chest.m_id, eStateDefine::IDLE);
        }
        for (const auto& object : row.m_SceneObjectList) {
            Facade().AddSceneObject(m_nextID++, at(object.m_pos), object.m_id, eStateDefine::IDLE);
        }
        for (const auto& hazard : row.m_GeologyList) {
            Facade().AddGeology(m_nextID++, at(hazard.m_pos), hazard.m_id, eStateDefine::IDLE);
            // Shooters are hazards; the sacrificial idol is a scene object.
            for (const auto& partner : hazard.m_ParterInfoList) {
                if (DataManager::Instance().GeologyContianer().GetGeologyByID(partner.m_id)) {
                    Facade().AddGeology(m_nextID++, at(partner.m_pos), partner.m_id,
                                        eStateDefine::IDLE);
                } else {
                    Facade().AddSceneObject(m_nextID++, at(partner.m_pos), partner.m_id,
                                            eStateDefine::IDLE);
                }
            }
        }
        for (const auto& npc : row.m_NpcList) {
            Facade().AddNPC(m_nextID++, npc.m_id, at(npc.m_pos));
        }
    }

    // Each room in a run of its own, as the camera keeps to the room that the player is in.
    void Photograph(int chapter) {
        const auto rooms = RoomsOf(chapter);
        ASSERT_FALSE(rooms.empty()) << "chapter " << chapter;
        for (const GamePlayDesc* room : rooms) {
            SCOPED_TRACE(room->m_terrainId);
            Data().Init();
            Load(chapter, {room});
            Facade().AddPlayer("me", 1, kSelf, {2.3f, 0, 0.3f}, 1, 1, 30, 40, 0.7f);
            Fill(*room, {0, 0});
            Wait(0.6);
            EXPECT_EQ(TakeProblems(), "");
            ShowWholeRoom();
            Screenshot(fmt::format("room-{}", room->m_terrainId));
        }
    }

    // The camera follows the player within the room; for the picture it takes the whole room in.
    static void ShowWholeRoom() {
        Camera& camera = *Camera::Main();
        const Vector3 at = camera.GetNode().Position();
        camera.SetOrthographicSize(1.4f);  // the room and a little more, on a 16:9 screen
        camera.GetNode().SetPosition({kRoomSize.x / 2 - 0.1f, kRoomSize.y / 2 - 0.1f, at.z});
    }

    int m_nextID = 1000;
};

TEST_F(RoomPortrait, TheMine) {
    Photograph(1);
}

TEST_F(RoomPortrait, TheJungleRuin) {
    Photograph(2);
}

TEST_F(RoomPortrait, TheFloodedGrotto) {
    Photograph(3);
}

}  // namespace
}  // namespace lodestep
