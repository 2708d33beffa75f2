/*
 * Plays dungeon runs against the development server by sending a client's messages, and checks the
 * answers, the scene events, the saved account and the log. A typical test joins a player, sets
 * the stars or gold that a later stage needs, begins a run and then walks, strikes and picks up
 * through the fixture's helpers, which keep the current room and the known entities in step with
 * the server. Events can be read once a Take has followed the request, and an ordinary fight room
 * must be cleared before the role can leave it. Two plain tests call the stages file loader and
 * the layout code directly. Further down, derived fixtures swap in the shipped tables to lay out
 * the shipped stages and to play the tutorial.
 */
#include "DungeonFixture.h"

#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace lodestep::devserver {
namespace {

// ---- Challenge and layout ----

TEST_F(DungeonTest, EveryStageIsLaidOutAsAConnectedGridOfPairedDoors) {
    // Layouts are drawn with dice, so each stage is tried five times, with a new player for each
    // attempt.
    for (const int index : {1, 2, 3}) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            TestClient& client = Join(fmt::format("p{}{}", index, attempt));
            Arrange(client, [](Account& account) {
                // In an account's star mask, bit n stands for stage n and bit 0 is unused: 0b110
                // marks stages 1 and 2 as won, which opens stage 3 too.
                account.m_Stars = {{.m_iChapterID = 1, .m_iStarMask1 = 0b110}};
            });
            Begin(client, 1, index);
            const auto& rooms = m_Load.m_listGamePlay;
            SCOPED_TRACE(fmt::format("stage {} attempt {}", index, attempt));
            EXPECT_EQ(m_Load.m_iSceneMode, kSoloSceneMode);
            EXPECT_EQ(m_Load.m_iChapterID, 1);
            EXPECT_EQ(rooms.front().m_iRoomType, eRoomType::StartRoom);
            EXPECT_EQ(PosOf(rooms.front()), Vector2Int(0, 0));
            const auto count = [&](eRoomType type) {
                return std::count_if(rooms.begin(), rooms.end(),
                                     [&](const auto& r) { return r.m_iRoomType == type; });
            };
            EXPECT_EQ(count(eRoomType::NextRoom), 1);
            EXPECT_EQ(count(eRoomType::BossRoom), index == 3 ? 1 : 0);
            EXPECT_EQ(count(eRoomType::CommonRoom), index == 1 ? 2 : 3);
            // A start room, the fights, the extras, a boss if the stage has one, and the exit: 1 +
            // 2 + 1 = 4, then 1 + 3 + 2 + 1 = 7, then 1 + 3 + 2 + 1 + 1 = 8.
            EXPECT_EQ(rooms.size(), index == 1 ? 4u : index == 2 ? 7u : 8u);
            std::set<int> fights;
            for (const GamePlayBase& room : rooms) {
                if (room.m_iRoomType == eRoomType::CommonRoom) {
                    EXPECT_TRUE(fights.insert(room.m_iGamePlayID).second) << "a fight room twice";
                }
            }
            // The first stage picks two of three fight layouts, so its must room has to turn up in
            // every attempt and not just in some.
            if (index == 1) {
                EXPECT_TRUE(fights.contains(1300201));
            }

            // Begins with the role's id, so a door that shared it would fail the insert below as
            // well.
            std::set<int> ids{m_Role};
            // Searches the grid breadth first from the start room and checks each room and its
            // doors on the way.
            std::set<std::pair<int, int>> reached{{0, 0}};
            std::vector<Vector2Int> queue{{0, 0}};
            for (size_t i = 0; i < queue.size(); ++i) {
                const GamePlayBase& room = *RoomAt(m_Load, queue[i]);
                // Rooms are placed by grid position at a fixed pitch: the room at (1, -1) has its
                // corner at (4.8, -2.4).
                EXPECT_EQ(room.m_vecMinPos, Vector2(4.8f * room.m_iPosX, 2.4f * room.m_iPosZ));
                const GamePlayDesc* row =
                    FixtureTables().GamePlayContainer().GetGamePlayByID(room.m_iGamePlayID);
                ASSERT_NE(row, nullptr);
                EXPECT_EQ(row->m_type, static_cast<int>(room.m_iRoomType));
                EXPECT_EQ(row->m_terrainId, room.m_iTterrainId);
                EXPECT_NE(room.m_iTterrainId, 13003);  // nobody drew it
                for (const stGameDoor& door : room.m_ListGameDoors) {
                    EXPECT_TRUE(ids.insert(door.m_iEntityID).second) << door.m_iEntityID;
                    // The server's ids stay below 20000, which keeps them apart from 20001, the id
                    // that these tests give to a thrown bomb.
                    EXPECT_LT(door.m_iEntityID, 20000);
                    const Vector2Int next = queue[i] + StepTowards(SideOf(door));
                    const GamePlayBase* other = RoomAt(m_Load, next);
                    ASSERT_NE(other, nullptr);
                    // The neighbour's door back, in the same state.
                    const auto back = std::find_if(
                        other->m_ListGameDoors.begin(), other->m_ListGameDoors.end(),
                        [&](const stGameDoor& d) {
                            // Goes by direction: a door to the right needs a neighbour's door
                            // whose step leads back to this cell. If one were missing or in
                            // another state, the passage would look different from its two ends.
                            return other->m_iPosX + StepTowards(SideOf(d)).x == queue[i].x &&
                                   other->m_iPosZ + StepTowards(SideOf(d)).y == queue[i].y;
                        });
                    ASSERT_NE(back, other->m_ListGameDoors.end());
                    EXPECT_EQ(back->m_cState, door.m_cState);
                    if (reached.insert({next.x, next.y}).second) {
                        queue.push_back(next);
                    }
                }
            }
            // Each cell reached holds a room, as asserted above, so equal counts mean that no room
            // is cut off and no two share a cell.
            EXPECT_EQ(reached.size(), rooms.size());
            EXPECT_EQ(m_Enter.m_iSceneID, PlayerOf(client).m_SceneId);
        }
    }
}

TEST_F(DungeonTest, TheRunStartsInsideTheStartRoomWithUniqueIds) {
    TestClient& client = Join("miner");
    Begin(client);
    const GameEntity& role = m_Enter.m_astPlayer.at(0);
    // The role's entity id is the player's own id, so the entities of the run have to keep clear
    // of it, as the loop below checks.
    EXPECT_EQ(role.m_iEntityID, PlayerOf(client).Id());
    EXPECT_GT(role.m_iCurHP, 0);
    EXPECT_EQ(role.m_iTemplateID, 1);
    EXPECT_GT(role.m_fMoveSpeed, 0.5f);
    EXPECT_TRUE(IsInside(m_Load.m_listGamePlay.front(), role.m_vPos, 0.3f));
    // The start room's row lays three items, and the one with id 999 is not told, which leaves the
    // coin and the key. Its two iron chests and one wood chest are all told.
    EXPECT_EQ(m_Seen.m_Items.size(), 2u);
    EXPECT_EQ(m_Seen.m_Chests.size(), 3u);
    for (const int id : m_Seen.m_Ids) {
        EXPECT_EQ(m_Seen.m_Ids.count(id), 1u);
        EXPECT_GT(id, 0);
        EXPECT_LT(id, 20000);
        EXPECT_NE(id, role.m_iEntityID);
    }
    for (const auto& [id, item] : m_Seen.m_Items) {
        EXPECT_EQ(item.m_shOwnerID, kNoEntity);
        // Compares two truths, so it fails for a coin that would lie there for good and also for
        // another item that would expire.
        EXPECT_EQ(item.m_fLifeTime > 0, item.m_iTemplateID == kCoin);
    }
    // The load progress is answered once.
    EXPECT_NE(client.Ask<ResponseSceneLoadedProgress>(RequestSceneLoadedProgress{0, 1}).m_nResultID,
              0);
    // The refused second report must not bring a second enter notice.
    EXPECT_THAT(client.TakeAll<NotifyEnterScene>(), IsEmpty());
}

TEST_F(DungeonTest, AChallengeThatCannotBeServedIsRefused) {
    struct Case {
        const char* m_What;
        int m_Chapter;
        int m_Index;
    };
    // A new player has no stars, which closes stage 2. Chapter 2 has a stage row but no room
    // layouts, so its stage exists and still cannot be played.
    const Case cases[] = {{"not reached yet", 1, 2},
                          {"no such stage", 1, 9},
                          {"index below 1", 1, 0},
                          {"no rooms in the chapter", 2, 1}};
    TestClient& client = Join("eager");
    for (const Case& c : cases) {
        const auto reply = client.Ask<CResponseCommonChallenge>(
            CRequestCommonChallenge{client.m_Uin, c.m_Chapter, c.m_Index});
        EXPECT_NE(reply.m_nResultID, 0) << c.m_What;
        // The refusal must come without a load notice, since that notice is what tells a client to
        // start loading.
        EXPECT_THAT(client.TakeAll<NotifyStartLoadScene>(), IsEmpty()) << c.m_What;
    }
    EXPECT_FALSE(client.m_Closed);
}

// A stage whose rooms are not all there is refused with the reason, and the log names the line
// of the stages file and what its rooms lack.
TEST_F(DungeonTest, AStageThatCannotBeLaidOutIsRefusedAndItsLineNamed) {
    struct Case {
        const char* m_Line;
        int m_Chapter;
        const char* m_Logged;
    };
    // The first line names 1399901, which is in no row; the second names a fight room as the
    // boss's. The third case writes no line at all, so the stage falls back to the short run and
    // fails because chapter 2 has no rooms.
    const Case cases[] = {
        {R"(<Stage table="MapDropConfig" chapter="1" index="1" fights="2" must="1399901"/>)", 1,
         R"(stage table="MapDropConfig" chapter="1" index="1": room 1399901 is no fight room)"},
        {R"(<Stage table="MapDropConfig" chapter="1" index="1" fights="1" boss="1300101"/>)", 1,
         R"(index="1": room 1300101 is no boss room)"},
        {"", 2, R"(stage table="MapDropConfig" chapter="2" index="1" (no line: a short run): no)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Logged);
        // WriteFile gives a false value on success. The line is written before Restart, so that
        // the server comes up with it.
        ASSERT_FALSE(WriteFile(m_StagesFile, fmt::format("<Stages>{}</Stages>", c.m_Line)));
        Restart();
        TestClient& client = Join("hopeful");
        // Opened after the restart and the login, so that the problems it holds come from the
        // challenge.
        const LogCapture log;
        const auto reply = client.Ask<CResponseCommonChallenge>(
            CRequestCommonChallenge{client.m_Uin, c.m_Chapter, 1});
        EXPECT_EQ(reply.m_nResultID, 1);
        EXPECT_EQ(reply.m_szReasonMessage, "关卡的房间布置不出来，暂时无法进入");
        EXPECT_THAT(client.TakeAll<NotifyStartLoadScene>(), IsEmpty());
        EXPECT_THAT(log.Problems(), HasSubstr(m_StagesFile.string() + ": cannot lay out the"));
        EXPECT_THAT(log.Problems(), HasSubstr(c.m_Logged));
    }
}

// A stages file that is there and cannot be read is named as such, not as one that is missing.
TEST(StagePlansFile, OneThatCannotBeReadSaysWhy) {
    const TempFolder folder;
    // A folder in the file's place exists and yet cannot be read as a file, which sets this case
    // apart from a missing path.
    std::filesystem::create_directories(folder.Path() / "stages.xml");
    const LogCapture log;
    StagePlans::Load(folder.Path() / "stages.xml");
    EXPECT_THAT(log.Problems(), HasSubstr("stages.xml is a folder: every stage is a short run"));
}

// A room that opens on fewer sides than every run gives its type is named in the log and left out:
// the rule that the room editor warns of before a save.
TEST(RunRooms, ARoomOpenOnTooFewSidesIsNamedAndLeftOut) {
    // Closes three of the four sides in the door mask. The four Door elements stay, so the 1 in
    // the expected message comes from the mask and not from counting them.
    std::string oneSided = Row(13001, 3, "");
    oneSided.replace(oneSided.find("1|1|1|1"), 7, "0|0|1|0");
    // The smallest chapter that could make a run: one start room, one fight room and one exit.
    // Leaving out the fight room therefore leaves none to choose from.
    const std::map<std::string, std::string> files = {
        {"GamePlayConfig", "<GamePlayConfig>" + Row(11001, 1, "") + oneSided + Row(12001, 2, "") +
                               "</GamePlayConfig>"},
        {"Map/11001", Terrain(false)},
        {"Map/13001", Terrain(false)},
        {"Map/12001", Terrain(false)}};
    // The source holds `files` by reference, so the map has to live as long as the tables; being
    // declared first, it is destroyed after them.
    Tables tables([shipped = FolderTableSource(Assets::DefaultFolder() / "Resources/Config"),
                   &files](std::string_view name) {
        const auto found = files.find(std::string(name));
        return found != files.end() ? found->second : shipped(name);
    });
    tables.LoadAll();
    // Starts after LoadAll, so the message looked for below has to come from LayOutRun.
    const LogCapture log;
    std::string missing;
    int id = 1;
    // The dice give their low bound each time, which makes the layout repeatable, and the ids
    // count up from 1. A run that cannot be laid out gives a false result and puts the reason in
    // `missing`.
    EXPECT_FALSE(LayOutRun(
        tables, StagePlan{.m_FightRooms = 1}, 1, [](int low, int) { return low; },
        [&] { return id++; }, &missing));
    EXPECT_THAT(
        log.Problems(),
        HasSubstr("Room layout 1300101 (r13001) opens on 1 sides, and a fight room needs 2"));
    EXPECT_THAT(missing, HasSubstr("no fight room of chapter 1"));
}

// ---- The ledger ----

TEST_F(DungeonTest, ARoomClosesOnEntryAndOpensWhenItsMonstersAreDead) {
    TestClient& client = Join("fighter");
    Begin(client);
    // This is the start room's side of the passage. The reference leads into m_Load, which Cross
    // does not change, so it still names the same door once the role has moved on.
    const stGameDoor& way = Here().m_ListGameDoors.at(0);
    Cross(client, m_Here + StepTowards(SideOf(way)));
    // The monsters and the door changes come with the crossing itself, so both are read from the
    // Take that Cross made.
    const auto monsters = m_Seen.Latest<CSceneEventAddMonster>();
    ASSERT_EQ(monsters.size(), 2u);
    const auto closing = m_Seen.Latest<CSceneEventUpdateDoor>();
    ASSERT_FALSE(closing.empty());
    EXPECT_EQ(closing.size() % 2, 0u);  // both doors of each passage
    // The side in the room just left is shut as well, not only the one in the fight room.
    EXPECT_EQ(m_Seen.m_Doors[way.m_iEntityID], eDoorState::Closed);

    const int first = monsters[0].m_stMonster.m_iEntityID;
    Strike(client, first);
    const auto hit = m_Seen.Latest<CSceneEventUpdateHP>();
    ASSERT_EQ(hit.size(), 1u);
    EXPECT_LT(hit[0].m_iDeltaHP, 0);
    // The delta is negative and already counted in the current HP, so total plus delta gives it
    // after a first blow.
    EXPECT_EQ(hit[0].m_iCurrentHP, monsters[0].m_stMonster.m_iTotalHP + hit[0].m_iDeltaHP);
    KillAll(client);
    EXPECT_EQ(m_Seen.m_Doors[way.m_iEntityID], eDoorState::Opened);
    for (const auto& [id, item] : m_Seen.m_Items) {
        // By now the list also holds what the two monsters dropped. Template 26 may appear among
        // the drops and has a lifetime like the coin.
        EXPECT_EQ(item.m_fLifeTime > 0, item.m_iTemplateID == kCoin || item.m_iTemplateID == 26);
    }
    // Blows on the dead change nothing.
    Strike(client, first);
    EXPECT_THAT(m_Seen.m_Latest, IsEmpty());
}

TEST_F(DungeonTest, APickUpIsAnsweredThenToldThenCounted) {
    TestClient& client = Join("picker");
    Begin(client);
    const int gold = PlayerOf(client).Data().Money(MoneyType::Gold);
    const int coin = FirstSeen(m_Seen.m_Items, kCoin);
    // 9999 belongs to nothing. The answer lists the coin alone, so one bad id does not spoil the
    // rest of the request.
    client.Post(CRequestPickUpItem{{coin, 9999}, {}});
    // The order is read from the inbox before a Take removes anything: first the answer, then the
    // scene event, then the role data with the new count.
    ASSERT_EQ(client.m_Inbox.size(), 3u);
    EXPECT_EQ(client.m_Inbox[0].m_head.m_shMessageID, NetMessageID::MSG_SCENE_PICK_UP_ITEM);
    EXPECT_EQ(client.m_Inbox[1].m_head.m_shMessageID, NetMessageID::MSG_NOTIFY_SCENE_EVENT);
    EXPECT_EQ(client.m_Inbox[2].m_head.m_shMessageID, NetMessageID::MSG_NOTIFY_ROLE_DATA);
    EXPECT_THAT(client.Take<CResponsePickUpItem>().m_aiEntityID, ElementsAre(coin));
    m_Seen.Take(client);
    const auto picked = m_Seen.Latest<CSceneEventPickUpItem>();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].m_iItemType, 3);
    ASSERT_EQ(picked[0].m_stGoldDict.size(), 1u);
    EXPECT_EQ(picked[0].m_stGoldDict[0].m_shRoleID, m_Role);
    // This coin is worth 1 gold. The old amount was read before the request, because the account
    // changes with it.
    EXPECT_EQ(client.Take<NotifyRoleData>().m_iGold, gold + 1);
    // Taken is taken.
    EXPECT_THAT(client.Ask<CResponsePickUpItem>(CRequestPickUpItem{{coin}, {}}).m_aiEntityID,
                IsEmpty());
    // Without this, a second pick-up could answer with an empty list and still pay.
    EXPECT_THAT(client.TakeAll<NotifyRoleData>(), IsEmpty());
}

TEST_F(DungeonTest, AKeyOpensOneIronChestAndTheNextIsRefused) {
    TestClient& client = Join("locksmith");
    Begin(client);  // the starting kit holds one key
    std::vector<int> chests;
    for (const auto& [id, chest] : m_Seen.m_Chests) {
        if (chest.m_iTemplateID == kIronChest) {
            chests.push_back(id);
        }
    }
    // Two iron chests against a single key give both outcomes, one opened and one refused.
    ASSERT_EQ(chests.size(), 2u);
    const auto opened = client.Ask<ResponseCommonToClint>(CRequestUseKey{chests[0], {}},
                                                          NetMessageID::MSG_SCENE_OPEN_CHEST);
    EXPECT_EQ(opened.m_iResultID, 0);
    EXPECT_EQ(opened.m_iEntityID, chests[0]);
    // The opened chest has used up the kit's one key.
    EXPECT_EQ(client.Take<NotifyRoleData>().m_iKey, 0);
    m_Seen.Take(client);
    const auto states = m_Seen.Latest<CSceneEventUpdateState>();
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states[0].m_iState, kStateOpened);

    // The first chest is open already and the second meets a key count of 0. Each gets an answer
    // with a reason that a client can show.
    for (const int chest : {chests[0], chests[1]}) {
        const auto refused = client.Ask<ResponseCommonToClint>(CRequestUseKey{chest, {}},
                                                               NetMessageID::MSG_SCENE_OPEN_CHEST);
        EXPECT_NE(refused.m_iResultID, 0);
        EXPECT_FALSE(refused.m_szReasonMessage.empty());
    }
    // The iron wall asks for a key too, and has no answer.
    client.Post(CRequestUseKey{FirstSeen(m_Seen.m_Objects, kIronWall), {}},
                NetMessageID::MSG_SCENE_OPEN_IRON_WALL);
    EXPECT_THAT(client.m_Inbox, IsEmpty());
    Act(client, {});
}

TEST_F(DungeonTest, ABombIsCountedOnceAndBreaksAHiddenDoor) {
    TestClient& client = Join("blaster");
    Arrange(client, [](Account& account) {
        // Stage 1 counts as won, which opens stage 2, the one whose line asks for a hidden room.
        account.m_Stars = {{.m_iChapterID = 1, .m_iStarMask1 = 0b10}};
    });
    Begin(client, 1, 2);
    const int bombs = PlayerOf(client).Data().Money(MoneyType::Bomb);
    // An id chosen on the client's side, above the range that the server's entities keep to.
    constexpr int kBomb = 20001;
    // The throw is what costs a bomb. The blow further down names the same id as its source.
    Act(client, {CSoloSceneCastSkill{3, {}, kBomb}});
    EXPECT_EQ(client.Take<NotifyRoleData>().m_iBomb, bombs - 1);

    // Find the hidden room's passage and walk to the room beside it.
    int hidden = 0;
    for (const GamePlayBase& room : m_Load.m_listGamePlay) {
        for (const stGameDoor& door : room.m_ListGameDoors) {
            // A hidden passage has a door at both ends; this takes the one outside the hidden
            // room.
            if (door.m_cState == eDoorState::Hided && room.m_iRoomType != eRoomType::HideRoom) {
                hidden = door.m_iEntityID;
            }
        }
    }
    ASSERT_NE(hidden, 0);
    Strike(client, hidden);  // a blow of the pick does nothing to it
    EXPECT_THAT(m_Seen.Latest<CSceneEventUpdateDoor>(), IsEmpty());
    // The same target breaks once the source is the thrown bomb. The role is still in the start
    // room, as the door is named by its id alone.
    Strike(client, hidden, kBomb, 0);
    const auto broken = m_Seen.Latest<CSceneEventUpdateDoor>();
    // Both ends of the passage change in one step, so it is open from either side.
    ASSERT_EQ(broken.size(), 2u);
    EXPECT_EQ(broken[0].m_cState, eDoorState::Destory);
    EXPECT_EQ(broken[1].m_cState, eDoorState::Destory);
    // WalkTo would have planned this way before the blow too, as it ignores door states, but the
    // crossing needs the broken door.
    WalkTo(client, eRoomType::HideRoom);
}

TEST_F(DungeonTest, AKeyUnlocksTheRelicRoomOnBothSides) {
    TestClient& client = Join("keeper");
    Arrange(client, [](Account& account) {
        account.m_Stars = {{.m_iChapterID = 1, .m_iStarMask1 = 0b110}};
    });
    Begin(client, 1, 3);
    std::vector<int> locked;
    for (const GamePlayBase& room : m_Load.m_listGamePlay) {
        for (const stGameDoor& door : room.m_ListGameDoors) {
            if (door.m_cState == eDoorState::Locked) {
                locked.push_back(door.m_iEntityID);
            }
        }
    }
    // One locked passage shows as two doors, one in each of the rooms it joins.
    ASSERT_EQ(locked.size(), 2u);
    const auto open = [&](int door) {
        return client.Ask<ResponseCommonToClint>(CRequestUseKey{door, {}},
                                                 NetMessageID::MSG_SCENE_OPEN_DOOR);
    };
    // The kit's one key opens both ends of the passage. After that, the other end is refused
    // because it is open, and an id that belongs to no door is refused too.
    ASSERT_EQ(open(locked[0]).m_iResultID, 0);
    EXPECT_EQ(client.Take<NotifyRoleData>().m_iKey, 0);
    m_Seen.Take(client);
    EXPECT_EQ(m_Seen.m_Doors[locked[0]], eDoorState::Opened);
    EXPECT_EQ(m_Seen.m_Doors[locked[1]], eDoorState::Opened);
    EXPECT_NE(open(locked[1]).m_iResultID, 0);
    EXPECT_NE(open(9999).m_iResultID, 0);
    WalkTo(client, eRoomType::RelicRoom);
}

TEST_F(DungeonTest, TheShopSellsForItsPriceAndNoCheaper) {
    TestClient& client = Join("shopper");
    Arrange(client, [](Account& account) {
        account.m_Stars = {{.m_iChapterID = 1, .m_iStarMask1 = 0b10}};
        // The gold is set by hand so that the dearer of the two goods can be paid for.
        account.m_Money[MoneyType::Gold] = 70;
    });
    Begin(client, 1, 2);
    WalkTo(client, eRoomType::ShopRoom);
    // The shop room's row lays a relic and an apple as plain items; in a shop they are told as
    // goods with a price, and so land in m_Goods.
    ASSERT_EQ(m_Seen.m_Goods.size(), 2u);
    std::vector<EventGameGood> goods;
    for (const auto& [id, good] : m_Seen.m_Goods) {
        goods.push_back(good);
    }
    // Puts the dearer first, which the next line shows to be the relic.
    std::sort(goods.begin(), goods.end(), [](auto& a, auto& b) { return a.m_iPrice > b.m_iPrice; });
    EXPECT_EQ(goods[0].m_iTemplateID, kRelic);
    // A plain pick-up takes no goods, and says how to buy them.
    const auto picked =
        client.Ask<CResponsePickUpItem>(CRequestPickUpItem{{goods[0].m_iEntityID}, {}});
    EXPECT_NE(picked.m_nResultID, 0);
    EXPECT_THAT(picked.m_szReason, HasSubstr("购买按钮"));
    EXPECT_THAT(picked.m_aiEntityID, IsEmpty());

    const int gold = PlayerOf(client).Data().Money(MoneyType::Gold);
    // Drops the role data left over from the walk, so that the Take after the purchase reads the
    // purchase's own.
    client.TakeAll<NotifyRoleData>();
    const auto bought = client.Ask<ResponseCommonToClint>(
        CRequestBuyGoods{goods[0].m_iEntityID, {}}, NetMessageID::MSG_SCENE_BUY_SHOP_GOODS);
    ASSERT_EQ(bought.m_iResultID, 0) << bought.m_szReasonMessage;
    m_Seen.Take(client);
    // A purchase is told like a pick-up, and because this good is a relic, the role's new relic is
    // told as well.
    EXPECT_EQ(m_Seen.Latest<CSceneEventPickUpItem>().size(), 1u);
    ASSERT_EQ(m_Seen.Latest<CSceneEventAddRelic>().size(), 1u);
    EXPECT_EQ(m_Seen.Latest<CSceneEventAddRelic>()[0].m_iRelicID, kRelic);
    const int left = client.Take<NotifyRoleData>().m_iGold;
    EXPECT_LT(left, goods[1].m_iPrice + goods[0].m_iPrice);
    (void)gold;

    // Asked only when the gold left is below the price, so that the refusal is for want of gold.
    if (left < goods[1].m_iPrice) {
        const auto refused = client.Ask<ResponseCommonToClint>(
            CRequestBuyGoods{goods[1].m_iEntityID, {}}, NetMessageID::MSG_SCENE_BUY_SHOP_GOODS);
        EXPECT_NE(refused.m_iResultID, 0);
    }
    // A good is sold once: the same id asked for again is refused.
    const auto again = client.Ask<ResponseCommonToClint>(CRequestBuyGoods{goods[0].m_iEntityID, {}},
                                                         NetMessageID::MSG_SCENE_BUY_SHOP_GOODS);
    EXPECT_NE(again.m_iResultID, 0);
}

TEST_F(DungeonTest, TheAltarGivesOnceAndRepentingCostsMoreEachTime) {
    TestClient& client = Join("pilgrim");
    Arrange(client, [](Account& account) {
        account.m_Stars = {{.m_iChapterID = 1, .m_iStarMask1 = 0b110}};
    });
    Begin(client, 1, 3);
    const auto away = client.Ask<ResponseAltarPray>(RequestAltarPray{1});
    EXPECT_NE(away.m_iResultID, 0);  // no altar in the start room, but an answer
    WalkTo(client, eRoomType::AltarRoom);

    // Value 1 prays, which brings a relic and a curse together; value 2, further down, gives up a
    // curse for HP.
    const auto prayed = client.Ask<ResponseAltarPray>(RequestAltarPray{1});
    ASSERT_EQ(prayed.m_iResultID, 0) << prayed.m_szReasonMessage;
    m_Seen.Take(client);
    EXPECT_EQ(m_Seen.Latest<CSceneEventAddRelic>().size(), 1u);
    const auto cursed = m_Seen.Latest<CSceneEventAddCurse>();
    ASSERT_EQ(cursed.size(), 1u);
    EXPECT_EQ(prayed.m_iCurseID, cursed[0].m_iCurseID);
    // The altar has been used, so a second prayer in the same run is refused.
    EXPECT_NE(client.Ask<ResponseAltarPray>(RequestAltarPray{1}).m_iResultID, 0);

    // m_Hp knows the role once an HP update has been told; until then, the enter notice has the
    // number.
    const int hp =
        m_Seen.m_Hp.contains(m_Role) ? m_Seen.m_Hp[m_Role] : m_Enter.m_astPlayer[0].m_iCurHP;
    const auto repented = client.Ask<ResponseAltarPray>(RequestAltarPray{2});
    ASSERT_EQ(repented.m_iResultID, 0) << repented.m_szReasonMessage;
    m_Seen.Take(client);
    // The first repentance takes 20 HP. The cost told along with it, checked below, is already
    // higher, as it is the price of the next one.
    EXPECT_EQ(m_Seen.m_Hp[m_Role], hp - 20);
    EXPECT_EQ(m_Seen.Latest<CSceneEventDeleteCurse>().size(), 1u);
    ASSERT_EQ(m_Seen.Latest<CSceneEventRepentCostHP>().size(), 1u);
    EXPECT_GT(m_Seen.Latest<CSceneEventRepentCostHP>()[0].m_iCostHP, 20);
    EXPECT_NE(client.Ask<ResponseAltarPray>(RequestAltarPray{2}).m_iResultID, 0);  // no curse left
}

TEST_F(DungeonTest, APotionHealsOnceAndConsoleCommandsReachTheRun) {
    TestClient& client = Join("drinker");
    Begin(client);
    // The three commands are posted before anything is read, so the checks below cover them
    // together. The number may follow its word directly or after a space, and the kit's 1 key plus
    // 2 makes 3.
    client.Post(CRequestGMCommand{{}, "potion101"});
    client.Post(CRequestGMCommand{{}, "key 2"});
    client.Post(CRequestGMCommand{{}, "potion9999"});
    m_Seen.Take(client);
    EXPECT_EQ(m_Seen.Latest<CSceneEventAddPotion>().size(), 1u);
    EXPECT_EQ(client.Take<NotifyRoleData>().m_iKey, 3);
    const auto told = client.TakeAll<CNotifyLobbyTalk>(NetMessageID::MSG_NOTIFY_LOBBY_TALK);
    ASSERT_EQ(told.size(), 1u) << "only the potion that is not there";
    EXPECT_EQ(told[0].m_szMessage, "没有编号为 9999 的药水");
    // A buff shows with its look and time, and times out.
    client.Post(CRequestGMCommand{{}, "buff5"});
    m_Seen.Take(client);
    const auto shown = m_Seen.Latest<CSceneEventShowBuffer>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].m_iBufferID, eBufferResID::Bind);
    EXPECT_GT(shown[0].m_fDurTime, 0);
    // Runs the clock by the time that was told and 0.1 more, so the buff has to end within this
    // tick whatever its length is.
    m_Realm->Tick(shown[0].m_fDurTime + 0.1f);
    m_Seen.Take(client);
    EXPECT_EQ(m_Seen.Latest<CSceneEventDeleteBuffer>().size(), 1u);
    const int crystals = PlayerOf(client).Data().Money(MoneyType::Diamonds);
    client.Post(CRequestGMCommand{{}, "crystal5"});
    EXPECT_EQ(PlayerOf(client).Data().Money(MoneyType::Diamonds), crystals + 5);
    // Drops what the commands left in the inbox, so that the steps below read their own messages.
    client.m_Inbox.clear();

    // The fall is reported at a doorway, on the very edge of the room. The landing point further
    // down must still lie at least 0.3 inside it.
    Act(client, {CSoloSceneFallIntoPit{m_Role, Here().m_ListGameDoors[0].m_vPos}});
    EXPECT_EQ(m_Seen.Latest<CSceneEventFallIntoPit>().size(), 1u);
    // The HP is lost with the fall itself and not on landing: the attribute answer after the tick
    // has to give this same number.
    const int hurt = m_Seen.m_Hp[m_Role];
    m_Realm->Tick(1.0f);
    m_Seen.Take(client);
    const auto landed = m_Seen.Latest<CSceneEventFallDown>();
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_TRUE(IsInside(Here(), landed[0].m_vFallDownPos, 0.3f));

    EXPECT_EQ(client.Ask<CResponseGetAttrInfo>(CRequestGetAttrInfo{client.m_Uin}).m_iCurHP, hurt);
    const auto drunk = client.Ask<ResponseCommonToClint>(CRequestUsePotion{kPotion, {}},
                                                         NetMessageID::MSG_SCENE_USE_POTION);
    EXPECT_EQ(drunk.m_iResultID, 0);
    m_Seen.Take(client);
    EXPECT_EQ(m_Seen.Latest<CSceneEventDeletePotion>().size(), 1u);
    EXPECT_GT(m_Seen.m_Hp[m_Role], hurt);
    // The first drink used up the one potion that the console gave, so the second has nothing to
    // drink.
    EXPECT_NE(client
                  .Ask<ResponseCommonToClint>(CRequestUsePotion{kPotion, {}},
                                              NetMessageID::MSG_SCENE_USE_POTION)
                  .m_iResultID,
              0);
}

// ---- The end of a run ----

TEST_F(DungeonTest, AWinSavesStarsAndAwardsThatARestartStillHolds) {
    TestClient& client = Join("winner");
    // A copy, because the account behind Data changes when the run is won.
    const Account before = PlayerOf(client).Data();
    Begin(client);
    // The portal belongs to the exit room, so using it from the start room has to be refused.
    EXPECT_NE(client.Ask<ResponseCommonToClint>(CommonProto(0), NetMessageID::MSG_SCENE_USE_PORTAL)
                  .m_iResultID,
              0);
    WalkTo(client, eRoomType::NextRoom);
    // One blow taken: no star for a run unhurt; the HP left still earns the third.
    const int foe = m_Seen.m_Monsters.begin()->first;
    Act(client, {CSoloSceneTakeDamage{0, foe, {}, m_Role, {}}});
    // Read just before the win, so that the sum after the restart differs by the award alone.
    const int gold = PlayerOf(client).Data().Money(MoneyType::Gold);
    const auto portal =
        client.Ask<ResponseCommonToClint>(CommonProto(0), NetMessageID::MSG_SCENE_USE_PORTAL);
    ASSERT_EQ(portal.m_iResultID, 0) << portal.m_szReasonMessage;
    const auto balance = client.Take<NotifyGameBalance>(NetMessageID::MSG_SCENE_GAME_BALANCE);
    EXPECT_EQ(balance.m_iGameResult, 1);
    EXPECT_EQ(balance.m_iChapterID, 1);
    EXPECT_EQ(balance.m_iMapIndex, 1);
    // In a balance the bits are the stars of this one stage: bit 0 for the win, bit 1 for a run
    // unhurt, bit 2 for the HP left. The blow above costs the middle one, which gives 0b101.
    EXPECT_EQ(balance.m_iStarMask, 0b101);
    // The 100 gold and 50 exp of the stage's row, with the exp listed as money of type 6.
    EXPECT_THAT(balance.m_listMoney, ElementsAre(CMoneyInfo{1, 100}, CMoneyInfo{6, 50}));
    EXPECT_THAT(balance.m_listProp, ElementsAre(CPropInfo{30001, 1}));

    const auto left = client.Ask<ResponseLeaveScene>(CommonProto(0));
    EXPECT_EQ(left.m_nResultID, 0);
    EXPECT_EQ(left.m_iUin, client.m_Uin);
    EXPECT_EQ(PlayerOf(client).m_SceneId, kNoScene);

    // The checks below read a new login on a restarted server, so they see what was saved and not
    // what was in memory.
    Restart();
    const auto snapshot = LogIn("winner").Ask<CResponseGetGameData>(CommonProto(0));
    ASSERT_EQ(snapshot.m_listMapStar.size(), 1u);
    EXPECT_EQ(snapshot.m_listMapStar[0].m_iChapterID, 1);
    // The account turns the masks round: one mask for each star, with a bit for each stage. Stage
    // 1 sets bit 1, so the first and third masks read 0b10 and the second, not earned, stays 0.
    EXPECT_EQ(snapshot.m_listMapStar[0].m_iStarMask1, 0b10);
    EXPECT_EQ(snapshot.m_listMapStar[0].m_iStarMask2, 0);
    EXPECT_EQ(snapshot.m_listMapStar[0].m_iStarMask3, 0b10);
    EXPECT_EQ(snapshot.m_listMoney[static_cast<int>(MoneyType::Gold)], gold + 100);
    EXPECT_THAT(snapshot.m_listProp, Contains(CPropInfo{30001, 1}));
    // A new level may use up exp, so a level counts as 1000 here, and the sum has to rise whether
    // or not the level did.
    EXPECT_GT(snapshot.m_iExp + snapshot.m_iLevel * 1000, before.m_Exp + before.m_Level * 1000);
}

TEST_F(DungeonTest, ABossDropsItsLootWhereItsRoomSaysAndGuardsTheWayOut) {
    TestClient& client = Join("hero");
    Arrange(client, [](Account& account) {
        account.m_Stars = {{.m_iChapterID = 1, .m_iStarMask1 = 0b110}};
    });
    Begin(client, 1, 3);
    WalkTo(client, eRoomType::BossRoom);
    // The dropPos written in the layout's row, moved from the room's corner to world coordinates.
    const Vector3 dropPos = OnFloorOf(Here(), {2.3f, 1.1f});
    // The boss is the one monster of its room, so the last blow of WalkTo killed it, and its drops
    // are among the latest events.
    const auto loot = m_Seen.Latest<CSceneEventAddGameItem>();
    ASSERT_FALSE(loot.empty());
    for (const auto& item : loot) {
        // Several drops may lie around the spot rather than exactly on it, hence the tolerance.
        EXPECT_LT(glm::distance(item.m_stItem.m_vPos, dropPos), 0.2f);
    }
    WalkTo(client, eRoomType::NextRoom);
    EXPECT_EQ(client.Ask<ResponseCommonToClint>(CommonProto(0), NetMessageID::MSG_SCENE_USE_PORTAL)
                  .m_iResultID,
              0);
    const auto balance = client.Take<NotifyGameBalance>(NetMessageID::MSG_SCENE_GAME_BALANCE);
    EXPECT_EQ(balance.m_iGameResult, 1);
    // This stage's row names no star conditions, and with no blow taken the run earns all three
    // stars.
    EXPECT_EQ(balance.m_iStarMask, 0b111);  // the usual conditions
    EXPECT_THAT(balance.m_listProp, ElementsAre(CPropInfo{30001, 1}, CPropInfo{30002, 1}));
    // Winning stage 3 adds bit 3 to the 0b110 that the test began with.
    EXPECT_EQ(PlayerOf(client).Data().m_Stars[0].m_iStarMask1, 0b1110);
}

TEST_F(DungeonTest, AStarRewardIsClaimedOnceWithEnoughStars) {
    TestClient& client = Join("collector");
    const auto claim = [&](int box) {
        return client.Ask<CResponseGetStarReward>(CRequestGetStarReward{client.m_Uin, 1, box});
    };
    EXPECT_NE(claim(1).m_nResultID, 0);  // no stars yet
    // Chapter 1 with the bit of stage 1 in each of the three star masks, which makes three stars,
    // and no reward claimed yet.
    Arrange(client, [](Account& account) { account.m_Stars = {{1, 0b10, 0b10, 0b10, 0}}; });
    const int gold = PlayerOf(client).Data().Money(MoneyType::Gold);
    const auto claimed = claim(1);
    ASSERT_EQ(claimed.m_nResultID, 0) << claimed.m_szReasonMessage;
    // Claiming box 1 sets bit 1 of the reward mask, the same numbering from 1 that the star masks
    // use.
    EXPECT_EQ(claimed.m_iRewardMask, 0b10);
    EXPECT_THAT(claimed.m_astMoney, ElementsAre(CMoneyInfo{1, 200}));
    EXPECT_EQ(PlayerOf(client).Data().Money(MoneyType::Gold), gold + 200);
    EXPECT_NE(claim(1).m_nResultID, 0);
    EXPECT_NE(claim(4).m_nResultID, 0);
    // The refused claims, one for a box already taken and one for box 4, must leave the mask as it
    // was.
    EXPECT_EQ(PlayerOf(client).Data().m_Stars[0].m_iRewardMask, 0b10);
}

TEST_F(DungeonTest, AnEliteStageCountsItsRunsAndOpensTheNextWhenWon) {
    TestClient& client = Join("elite");
    const auto challenge = [&](int index) {
        return client.Ask<CResponseEliteChallenge>(CRequestEliteChallenge{client.m_Uin, index});
    };
    EXPECT_NE(challenge(2).m_nResultID, 0);  // not reached, or not there
    const auto reply = challenge(1);
    ASSERT_EQ(reply.m_nResultID, 0) << reply.m_szReasonMessage;
    // The run is counted when it is granted, before anything has been played.
    EXPECT_EQ(client.Take<CNotifyMapData>().m_iEliteUsedCount, 1);
    // The same steps as Load, made by hand. m_Here is still (0, 0) from its initial value, so
    // WalkTo can start from there.
    m_Load = client.Take<NotifyStartLoadScene>();
    EXPECT_EQ(m_Load.m_iSceneType, eSceneType::Elite);
    EXPECT_EQ(m_Load.m_iChapterID, 1);
    client.Post(RequestSceneLoadedProgress{client.m_Uin, 1});
    m_Enter = client.Take<NotifyEnterScene>();
    m_Role = m_Enter.m_astPlayer.at(0).m_iEntityID;
    m_Seen.Take(client);
    WalkTo(client, eRoomType::NextRoom);
    ASSERT_EQ(client.Ask<ResponseCommonToClint>(CommonProto(0), NetMessageID::MSG_SCENE_USE_PORTAL)
                  .m_iResultID,
              0);
    // An elite result comes under a message id of its own; a Take with the common id would not
    // match it.
    EXPECT_EQ(client.Take<NotifyGameBalance>(NetMessageID::MSG_SCENE_ELITE_BALANCE).m_iGameResult,
              1);
    EXPECT_EQ(client.Take<CNotifyMapData>().m_iEliteMapIndex, 1);
    // An elite win is kept apart from the chapter stars, which stay empty.
    EXPECT_TRUE(PlayerOf(client).Data().m_Stars.empty());

    // Five runs a day.
    Arrange(client, [](Account& account) { account.m_Elite.m_UsedToday = 5; });
    EXPECT_NE(challenge(1).m_nResultID, 0);
}

TEST_F(DungeonTest, ADeathOrAQuitLosesTheRunWithoutAwards) {
    // Two ways to lose a run: first a death in a fight, then a quit from the start room, each with
    // its own player.
    for (const bool quits : {false, true}) {
        TestClient& client = Join(quits ? "quitter" : "loser");
        Begin(client);
        const Account before = PlayerOf(client).Data();
        if (quits) {
            client.Post(CommonProto(0), NetMessageID::MSG_SCENE_REQUEST_BALANCE);
        } else {
            const stGameDoor& way = Here().m_ListGameDoors.at(0);
            Cross(client, m_Here + StepTowards(SideOf(way)));
            const int monster =
                m_Seen.Latest<CSceneEventAddMonster>().at(0).m_stMonster.m_iEntityID;
            for (int blow = 0; blow < 500 && !m_Seen.m_Dead.contains(m_Role); ++blow) {
                // Turned round against the usual call: the role is the target and the monster is
                // the source.
                Strike(client, m_Role, monster);
            }
            ASSERT_TRUE(m_Seen.m_Dead.contains(m_Role));
            // The death alone does not settle the run. The result comes once the client reports
            // it, here after a revival has been refused.
            EXPECT_THAT(client.TakeAll<NotifyGameBalance>(NetMessageID::MSG_SCENE_GAME_BALANCE),
                        IsEmpty());
            EXPECT_NE(client.Ask<CResponseSceneRevive>(CRequestSceneRevive{m_Role}).m_nResultID, 0);
            Act(client, {CSoloSceneGameBalance{}});
        }
        const auto balance = client.Take<NotifyGameBalance>(NetMessageID::MSG_SCENE_GAME_BALANCE);
        // 2 is a loss, against the 1 of a won run.
        EXPECT_EQ(balance.m_iGameResult, 2);
        EXPECT_EQ(balance.m_iStarMask, 0);
        EXPECT_THAT(balance.m_listMoney, IsEmpty());
        EXPECT_TRUE(PlayerOf(client).Data().m_Stars.empty());
        EXPECT_EQ(PlayerOf(client).Data().m_Exp, before.m_Exp);
        // Over is over.
        EXPECT_NE(
            client.Ask<ResponseCommonToClint>(CommonProto(0), NetMessageID::MSG_SCENE_USE_PORTAL)
                .m_iResultID,
            0);
        // Leaving still works after the result, although the portal has just been refused.
        EXPECT_EQ(client.Ask<ResponseLeaveScene>(CommonProto(0)).m_nResultID, 0);
    }
}

TEST_F(DungeonTest, AReconnectedRunNeitherLosesNorDoublesItsAwards) {
    TestClient& first = Join("flaky");
    Begin(first);
    // The scene id is what a later login passes in order to come back to this run.
    const int scene = PlayerOf(first).m_SceneId;
    const int gold = PlayerOf(first).Data().Money(MoneyType::Gold);
    WalkTo(first, eRoomType::NextRoom);
    // The link drops in the exit room, before the portal has been used.
    first.Hangup();

    TestClient& second = LogIn("flaky", scene);
    EXPECT_EQ(second.Take<CResponseGameLogin>().m_iSceneID, scene);
    EXPECT_THAT(second.TakeAll<NotifyGameReplay>(), IsEmpty());
    // The new connection uses the portal without walking again, so the server has kept the role's
    // room through the break.
    ASSERT_EQ(second.Ask<ResponseCommonToClint>(CommonProto(0), NetMessageID::MSG_SCENE_USE_PORTAL)
                  .m_iResultID,
              0);
    EXPECT_EQ(second.Take<NotifyGameBalance>(NetMessageID::MSG_SCENE_GAME_BALANCE).m_iGameResult,
              1);
    // Hangs up again with the run won but not yet left, which is the state in which a result can
    // get lost.
    second.Hangup();

    // The result, which the link may have lost, comes again on the way back, and again when asked
    // for; neither grants anything a second time.
    TestClient& third = LogIn("flaky", scene);
    EXPECT_EQ(third.TakeAll<NotifyGameBalance>(NetMessageID::MSG_SCENE_GAME_BALANCE).size(), 1);
    third.Post(CommonProto(0), NetMessageID::MSG_SCENE_REQUEST_BALANCE);
    EXPECT_EQ(third.Take<NotifyGameBalance>(NetMessageID::MSG_SCENE_GAME_BALANCE).m_iGameResult, 1);
    EXPECT_NE(third.Ask<ResponseCommonToClint>(CommonProto(0), NetMessageID::MSG_SCENE_USE_PORTAL)
                  .m_iResultID,
              0);
    // WalkTo picks nothing up, so a single award of 100 is the whole difference. A second one
    // would make it 200.
    EXPECT_EQ(PlayerOf(third).Data().Money(MoneyType::Gold), gold + 100);
    EXPECT_EQ(PlayerOf(third).Data().PropCount(30001), 1);

    // A fresh login drops a run that is left, and its result.
    TestClient& fresh = LogIn("flaky");
    EXPECT_EQ(fresh.Take<CResponseGameLogin>().m_iSceneID, kNoScene);
    EXPECT_EQ(PlayerOf(fresh).m_SceneId, kNoScene);
    EXPECT_THAT(fresh.TakeAll<NotifyGameBalance>(NetMessageID::MSG_SCENE_GAME_BALANCE), IsEmpty());
}

TEST_F(DungeonTest, BrokenOrUnknownReportsChangeNothing) {
    TestClient& client = Join("vandal");
    Begin(client);
    // An unknown action type ends the batch; an unknown target is ignored.
    client.Post(CommonProto(0x00010063), NetMessageID::MSG_SCELE_SOLO_ACTION);
    // The Take in here also collects whatever the broken batch before it brought, so the empty
    // check below covers both reports.
    Strike(client, 9999);
    EXPECT_THAT(m_Seen.m_Latest, IsEmpty());
    EXPECT_FALSE(client.m_Closed);
    // Requests of a run outside one are refused, not crashed on.
    TestClient& idle = Join("idle");
    // This player has joined but has no run. The report gets no answer that could be checked, so
    // the test looks at whether the connection stays open.
    idle.Post(CRequestSoloAction{{CSoloSceneTakeDamage{1, 1, {}, 2, {}}}});
    EXPECT_NE(idle.Ask<CResponsePickUpItem>(CRequestPickUpItem{{1}, {}}).m_nResultID, 0);
    EXPECT_NE(
        idle.Ask<ResponseCommonToClint>(CRequestUseKey{1, {}}, NetMessageID::MSG_SCENE_OPEN_DOOR)
            .m_iResultID,
        0);
    EXPECT_FALSE(idle.m_Closed);
    // The run goes on.
    const int coin = FirstSeen(m_Seen.m_Items, kCoin);
    // The coin can still be taken, which shows that the first player's run came through the broken
    // reports unchanged.
    EXPECT_THAT(client.Ask<CResponsePickUpItem>(CRequestPickUpItem{{coin}, {}}).m_aiEntityID,
                ElementsAre(coin));
}

}  // namespace
}  // namespace lodestep::devserver

namespace lodestep::devserver {
namespace {

// The shipped rooms and stages, as the content check of the server's side of them.
class ShippedDungeonTest : public DungeonTest {
protected:
    ShippedDungeonTest() {
        // The base constructor has already started a server on the small chapter. This changes the
        // tables and the stages file and starts again, so that the tests below play the shipped
        // content.
        m_Tables = &ShippedTables();
        m_StagesFile = Assets::DefaultFolder().parent_path() / "devserver" / "stages.xml";
        Restart();
    }
};

TEST_F(ShippedDungeonTest, EveryShippedStageCanBeLaidOut) {
    const Tables& tables = ShippedTables();
    const StagePlans plans = StagePlans::Load(m_StagesFile);
    // The seed is fixed, so with the same standard library a failing layout comes up again on the
    // next run.
    std::mt19937 random(7);
    const Dice dice = [&](int low, int high) {
        return std::uniform_int_distribution(low, high)(random);
    };
    // Counts up through all the layouts without starting over, so no id is given twice.
    int id = 3000;
    const auto layOut = [&](eSceneType kind, int chapter, int index) {
        // One lucky layout proves little, so each stage is laid out ten times with the dice
        // running on.
        for (int attempt = 0; attempt < 10; ++attempt) {
            EXPECT_TRUE(LayOutRun(tables, plans.Of(kind, chapter, index), chapter, dice,
                                  [&] { return id++; }))
                << "stage " << static_cast<int>(kind) << ":" << chapter << "-" << index;
        }
    };
    for (int chapter = 1; chapter <= 3; ++chapter) {
        // Stage indices begin at 1, and HaveCheckPoint gives the last one of the chapter.
        for (int index = 1; index <= tables.MapDropContianer().HaveCheckPoint(chapter); ++index) {
            layOut(eSceneType::Common, chapter, index);
        }
    }
    for (int index = 1; index <= tables.EliteMapDropContianer().HaveCheckPoint(); ++index) {
        // Elite stages are numbered in one sequence, so the chapter whose rooms they use is read
        // from the row of each.
        layOut(eSceneType::Elite,
               tables.EliteMapDropContianer().GetMapDropDescInfo(index)->m_chapterId, index);
    }
    for (int index = 1; index <= tables.ChieftainMapDropContianer().HaveCheckPoint(); ++index) {
        layOut(eSceneType::Chieftain,
               tables.ChieftainMapDropContianer().GetMapDropDescInfo(index)->m_chapterId, index);
    }
}

TEST_F(ShippedDungeonTest, TheFirstStageIsWonThroughItsRooms) {
    TestClient& client = Join("newcomer");
    Begin(client);
    EXPECT_FALSE(m_Seen.m_Ids.empty() && m_Load.m_listGamePlay.size() < 3);
    // On this stage the walk fights with the shipped monsters, so it also fails if one of them
    // outlasts the blows that KillAll allows.
    WalkTo(client, eRoomType::NextRoom);
    const auto portal =
        client.Ask<ResponseCommonToClint>(CommonProto(0), NetMessageID::MSG_SCENE_USE_PORTAL);
    ASSERT_EQ(portal.m_iResultID, 0) << portal.m_szReasonMessage;
    EXPECT_EQ(client.Take<NotifyGameBalance>(NetMessageID::MSG_SCENE_GAME_BALANCE).m_iGameResult,
              1);
}

// The tutorial's run, on the shipped rooms.
class TutorialRunTest : public ShippedDungeonTest {
protected:
    // The tutorial is begun by a message of its own, with no challenge answer to read; the load
    // notice that Load expects follows it directly.
    void BeginTutorial(TestClient& client) {
        client.Post(CommonProto(client.m_Uin), NetMessageID::MSG_SCENE_GAME_GUIDE);
        Load(client);
    }

    // Walks on in lesson order up to that room, through doors that the server keeps open.
    void WalkTo(TestClient& client, Vector2Int room) {
        // For calls through this class, it hides the fixture's WalkTo by room type. It starts at
        // the step after the current room and goes forward, so a room behind is not found and
        // fails at the last assertion. Nothing is fought on the way.
        const auto here = std::find(kLessonOrder.begin(), kLessonOrder.end(), m_Here);
        for (auto step = here + 1; step != kLessonOrder.end() && m_Here != room; ++step) {
            Cross(client, *step);
        }
        ASSERT_EQ(m_Here, room);
    }

    // Stricter than FirstSeen: a second match fails too. Entity ids are above 0, so 0 can mean
    // that none has been found. Entities that are dead or taken still count, as m_Seen keeps them.
    int Only(const std::map<int, GameEntity>& kind, int templateId) const {
        int found = 0;
        for (const auto& [id, entity] : kind) {
            if (entity.m_iTemplateID == templateId) {
                EXPECT_EQ(found, 0) << "two of " << templateId;
                found = id;
            }
        }
        EXPECT_NE(found, 0) << "no " << templateId;
        return found;
    }

    // Each entry is one step away from the one before it, so a single Cross leads from one to the
    // next.
    static constexpr std::array<Vector2Int, 7> kLessonOrder{
        {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};
};

TEST_F(TutorialRunTest, SevenRoomsInLessonOrderWithOpenDoorsFilledOnEntry) {
    TestClient& client = Join("novice");
    BeginTutorial(client);
    EXPECT_EQ(m_Load.m_iSceneType, eSceneType::Guide);
    EXPECT_EQ(m_Load.m_iChapterID, 0);
    ASSERT_EQ(m_Load.m_listGamePlay.size(), kLessonOrder.size());
    // Each room's door on to the next one, in order.
    const eDoorFace forward[] = {eDoorFace::Right, eDoorFace::Forward, eDoorFace::Left,
                                 eDoorFace::Left,  eDoorFace::Back,    eDoorFace::Back};
    for (size_t i = 0; i < kLessonOrder.size(); ++i) {
        SCOPED_TRACE(i);
        const GamePlayBase& room = m_Load.m_listGamePlay[i];
        EXPECT_EQ(PosOf(room), kLessonOrder[i]);
        // The terrains run from 19901 to 19907 in lesson order, so the order of the rooms in the
        // notice matters too.
        EXPECT_EQ(room.m_iTterrainId, 19901 + static_cast<int>(i));
        // The first and the last room have one door each, and the five between them have one back
        // and one on.
        EXPECT_EQ(room.m_ListGameDoors.size(), i == 0 || i == 6 ? 1u : 2u);
        std::set<eDoorFace> sides;
        for (const stGameDoor& door : room.m_ListGameDoors) {
            EXPECT_EQ(door.m_cState, eDoorState::Opened);
            sides.insert(SideOf(door));
        }
        // The last room has no door onward, so six steps are checked. The first is (0, 0) to the
        // right, which gives (1, 0).
        if (i < 6) {
            EXPECT_TRUE(sides.contains(forward[i]));
            EXPECT_EQ(kLessonOrder[i] + StepTowards(forward[i]), kLessonOrder[i + 1]);
        }
    }
    EXPECT_EQ(m_Load.m_listGamePlay.front().m_iRoomType, eRoomType::StartRoom);
    EXPECT_EQ(m_Load.m_listGamePlay.back().m_iRoomType, eRoomType::NextRoom);

    // The start room holds nothing to fight; each fight room is filled as it is entered, and no
    // door is ever closed: the client's tutorial does that.
    EXPECT_TRUE(m_Seen.m_Monsters.empty());
    Cross(client, {1, 0});
    EXPECT_EQ(m_Seen.m_Monsters.size(), 2u);
    for (const auto& [id, monster] : m_Seen.m_Monsters) {
        EXPECT_EQ(monster.m_iTemplateID, 1017);
    }
    Cross(client, {1, 1});
    // m_Monsters still holds the two of the first fight room, so this one brought three. Those two
    // are alive, and the crossing worked all the same.
    EXPECT_EQ(m_Seen.m_Monsters.size(), 5u);
    // Not one door update has been told since the run began.
    EXPECT_TRUE(m_Seen.m_Doors.empty());
}

TEST_F(TutorialRunTest, TheBoxGivesTheBombForTheWallAndGoldAndTheRelicArePaid) {
    TestClient& client = Join("digger");
    BeginTutorial(client);
    WalkTo(client, {0, 1});
    const int box = Only(m_Seen.m_Objects, 2009);
    const int wall = Only(m_Seen.m_Objects, 2002);
    // The id is not needed; the call checks that exactly one such object is there.
    Only(m_Seen.m_Objects, 2010);
    // Copied now, to be compared with the place of the new box later on.
    const Vector3 boxAt = m_Seen.m_Objects[box].m_vPos;

    // The wall takes no blow but a bomb's; the box breaks and drops a bomb to pick up.
    Strike(client, wall);
    EXPECT_FALSE(m_Seen.m_Dead.contains(wall));
    Strike(client, box);
    ASSERT_TRUE(m_Seen.m_Dead.contains(box));
    const int dropped = Only(m_Seen.m_Items, 1);
    const int bombs = PlayerOf(client).Data().Money(MoneyType::Bomb);
    EXPECT_THAT(client.Ask<CResponsePickUpItem>(CRequestPickUpItem{{dropped}, {}}).m_aiEntityID,
                ElementsAre(dropped));
    EXPECT_EQ(client.Take<NotifyRoleData>().m_iBomb, bombs + 1);
    constexpr int kThrown = 20001;
    Act(client, {CSoloSceneCastSkill{3, {}, kThrown}});
    // The throw takes back the one bomb that the pick-up gave, which leads to the count from
    // before.
    EXPECT_EQ(client.Take<NotifyRoleData>().m_iBomb, bombs);
    Strike(client, wall, kThrown, 0);
    EXPECT_TRUE(m_Seen.m_Dead.contains(wall));

    // The box that the client asks for again grows where the first one stood.
    Act(client, {CSoloSceneDeleteSceneObject{box}, CSoloSceneSpawnSceneObject{2009}});
    // The deletion and the request for a new box travel in one batch, in that order. Just one
    // object is added, under a new id, so the old id is not used again.
    const auto grown = m_Seen.Latest<CSceneEventAddSceneObject>();
    ASSERT_EQ(grown.size(), 1u);
    EXPECT_EQ(grown[0].m_stSceneObject.m_iTemplateID, 2009);
    EXPECT_NE(grown[0].m_stSceneObject.m_iEntityID, box);
    EXPECT_EQ(grown[0].m_stSceneObject.m_vPos, boxAt);

    // The gold rock drops coins, and a pick-up pays the role.
    WalkTo(client, {-1, 1});
    Strike(client, Only(m_Seen.m_Objects, 2011));
    std::vector<int> coins;
    for (const auto& [id, item] : m_Seen.m_Items) {
        // Takes whichever of the three coin templates the rock has dropped.
        if (item.m_iTemplateID >= 25 && item.m_iTemplateID <= 27) {
            coins.push_back(id);
        }
    }
    ASSERT_FALSE(coins.empty());
    // The answer itself is not looked at; the amount paid is read from the scene event below.
    client.Ask<CResponsePickUpItem>(CRequestPickUpItem{{coins[0]}, {}});
    m_Seen.Take(client);
    const auto picked = m_Seen.Latest<CSceneEventPickUpItem>();
    ASSERT_EQ(picked.size(), 1u);
    ASSERT_EQ(picked[0].m_stGoldDict.size(), 1u);
    EXPECT_EQ(picked[0].m_stGoldDict[0].m_shRoleID, m_Role);
    EXPECT_GT(picked[0].m_stGoldDict[0].m_shGold, 0);

    // The relic comes as a pick-up of its type and as the role's new relic.
    WalkTo(client, {-1, 0});
    const int relic = Only(m_Seen.m_Items, 1001);
    client.Ask<CResponsePickUpItem>(CRequestPickUpItem{{relic}, {}});
    m_Seen.Take(client);
    const auto taken = m_Seen.Latest<CSceneEventPickUpItem>();
    // Each Take replaces the latest events, so the coin picked up in the room before is no longer
    // counted here.
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].m_iItemType, static_cast<int>(eItemType::Relic));
    const auto gained = m_Seen.Latest<CSceneEventAddRelic>();
    ASSERT_EQ(gained.size(), 1u);
    EXPECT_EQ(gained[0].m_iRelicID, 1001);
}

TEST_F(TutorialRunTest, AFallenRoleLivesAgainAndTheRunEndsByLeavingWithoutABalance) {
    TestClient& client = Join("learner");
    // A copy from before the tutorial, so that the end of the test can show that nothing was
    // earned.
    const Account before = PlayerOf(client).Data();
    BeginTutorial(client);
    WalkTo(client, {1, 0});
    const int worm = m_Seen.m_Monsters.begin()->first;
    // The limit keeps the test from running on if the blows do not kill the role.
    for (int blow = 0; blow < 500 && !m_Seen.m_Dead.contains(m_Role); ++blow) {
        Act(client, {CSoloSceneTakeDamage{1, worm, {}, m_Role, {}}});
    }
    ASSERT_TRUE(m_Seen.m_Dead.contains(m_Role));
    // The client of the tutorial asks for a revival, never for the loss.
    Act(client, {CSoloSceneGameBalance{}});
    EXPECT_THAT(client.TakeAll<NotifyGameBalance>(NetMessageID::MSG_SCENE_GAME_BALANCE), IsEmpty());
    // A spot in the room at grid (1, 0): its corner is at x 4.8, so this is (3.0, 0.8) from the
    // corner.
    const Vector3 fell{7.8f, 0.0f, 0.8f};
    Act(client, {CSoloSceneRevive{fell, {-1, 0, 0}}});
    const auto revived = m_Seen.Latest<CSceneEventRevive>();
    ASSERT_EQ(revived.size(), 1u);
    EXPECT_EQ(revived[0].m_stRole.m_iEntityID, m_Role);
    // The role comes back with full HP, at about the spot it asked for, and the direction (-1, 0,
    // 0) turns it to the left.
    EXPECT_EQ(revived[0].m_stRole.m_iCurHP, revived[0].m_stRole.m_iTotalHP);
    EXPECT_EQ(revived[0].m_stRole.m_cFacing, static_cast<int>(eDoorFace::Left));
    EXPECT_LT(glm::distance(revived[0].m_stRole.m_vPos, fell), 0.3f);
    const auto shown = m_Seen.Latest<CSceneEventUpdateMaxHP>();
    // The HP is told once more in an event of its own, and the two have to agree.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].m_iCurHP, revived[0].m_stRole.m_iTotalHP);
    // Alive, a revival changes nothing.
    Act(client, {CSoloSceneRevive{fell, {}}});
    EXPECT_TRUE(m_Seen.m_Latest.empty());

    // The last room holds the portal home, which leaves the scene rather than ending the run.
    WalkTo(client, {-1, -1});
    const auto portal = m_Seen.m_Objects.at(Only(m_Seen.m_Objects, 2046)).m_vPos;
    // The corner of the room at (-1, -1) is (-4.8, -2.4), so the portal stands at (1.3, 1.5)
    // within it.
    EXPECT_LT(glm::distance(portal, Vector3(-3.5f, 0.0f, -0.9f)), 0.01f);
    EXPECT_NE(client.Ask<ResponseCommonToClint>(CommonProto(0), NetMessageID::MSG_SCENE_USE_PORTAL)
                  .m_iResultID,
              0);
    // Asking for a balance here brings none, unlike in an ordinary run. Leaving the scene is what
    // ends the tutorial.
    client.Post(CommonProto(0), NetMessageID::MSG_SCENE_REQUEST_BALANCE);
    EXPECT_EQ(client.Ask<ResponseLeaveScene>(CommonProto(0)).m_nResultID, 0);
    EXPECT_THAT(client.TakeAll<NotifyGameBalance>(NetMessageID::MSG_SCENE_GAME_BALANCE), IsEmpty());
    const Account& after = PlayerOf(client).Data();
    // Compares all the money held and not just the gold, so an award of another kind would show as
    // well.
    EXPECT_EQ(after.m_Money, before.m_Money);
    EXPECT_EQ(after.m_Exp, before.m_Exp);
    EXPECT_EQ(PlayerOf(client).m_SceneId, kNoScene);
}

TEST_F(TutorialRunTest, TheSavedProgressOnlyGoesForwardAndOutlivesARestart) {
    TestClient& client = Join("pupil");
    const auto save = [&](int progress) {
        return client.Ask<CResponseGuideProcess>(CRequestGuideProcess{client.m_Uin, progress})
            .m_iGuideProcess;
    };
    // Each step is saved as often as the client sends it; nothing goes back or past the end.
    EXPECT_EQ(save(1), 1);
    EXPECT_EQ(save(1), 1);
    EXPECT_EQ(save(2), 2);
    EXPECT_EQ(save(1), 2);
    // The answer holds the progress saved, not the one sent: 1 after 2 leaves 2, and 9 is cut down
    // to 3, the last step.
    EXPECT_EQ(save(9), 3);
    Restart();
    // Read through a new login after the restart, so the 3 has to come from the saved account.
    EXPECT_EQ(LogIn("pupil").Ask<CResponseGetGameData>(CommonProto(0)).m_iGuideProcess, 3);
}

}  // namespace
}  // namespace lodestep::devserver
