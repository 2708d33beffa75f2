/*
 * Holds the messages of a running scene to byte layouts written out by hand. Tables pair a value
 * of each event or action with its type byte and body, and each pair is wrapped in a batch of one
 * and passed to ExpectLayout. The hex macros spell out the same vectors, record and door that kA,
 * kB, Entity() and kDoor hold, so the two sides have to be changed together. The last two tests
 * decode malformed or unfamiliar bytes directly, where a round trip makes no sense.
 */
#include <gmock/gmock.h>

#include "protocol/CodeEngine.h"
#include "protocol/scene/SceneEventBatch.h"
#include "protocol/scene/SceneMessages.h"
#include "protocol/scene/SceneRequests.h"
#include "protocol/scene/ServerActions.h"
#include "protocol/scene/SoloActions.h"
#include "support/Hex.h"
#include "support/LogCapture.h"

namespace lodestep {
namespace {

// These values survive the wire's truncation in both directions.
constexpr Vector3 kA{1.5f, 0, -2.25f};
constexpr Vector3 kB{0, 0.5f, 1};
#define A " 05DC 0000 F736 "
#define B " 0000 01F4 03E8 "

// The message encodes to these bytes, they decode to the same again, and no shorter body decodes.
template <class Message>
void ExpectLayout(const Message& message, const std::string& hex) {
    // Adds the expected bytes to every failure below, which tells the cases of a table apart.
    SCOPED_TRACE(hex);
    const Bytes bytes = FromHex(hex);
    EXPECT_EQ(CodeEngine::encode(message), bytes);
    const std::optional<Message> decoded = CodeEngine::decode<Message>(bytes);
    // The assertion leaves this helper before the empty optional is dereferenced. The caller's
    // loop still goes on to its next case.
    ASSERT_TRUE(decoded);
    // The comparison is between bytes, not messages, since a message may hold fields that its
    // layout leaves out and that decoding cannot bring back.
    EXPECT_EQ(CodeEngine::encode(*decoded), bytes);
    for (size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(CodeEngine::decode<Message>(ByteSpan(bytes).first(size))) << size;
    }
}

// One record with every field set, so that each layout shows which it takes.
GameEntity Entity() {
    // The values go by position and nearly all differ, so the macros below can be matched to them
    // by number: 500 is 01F4, 1001 is 03E9 and 2001 is 07D1.
    return {7, 500, "ab", 100, 60,   kA, 4,          1001, kStateBlocked,
            1, 2,   0.5f, -1,  true, 4,  {{15, 50}}, 8,    2001};
}
// The longest form of the record. It leaves out the blocked state, the -1 and the two values after
// it, and ends with a counted list of one attribute, 15 (0F) with value 50 (0032).
#define ROLE                               \
    " 0007 000001F4 0002 6162 0064 003C" A \
    "04 03E9 3F800000 40000000 3F000000 0008 07D1 0001 0F 0032 "
// Only the id, the 100, the position and the template 1001.
#define MONSTER " 0007 0064" A "03E9 "
// After the template come -1, then 4 as a float, then the flag. The last two are in the opposite
// order to the record's.
#define ITEM " 0007" A "03E9 FFFF 40800000 01 "
// The byte 66 is kStateBlocked, and the flag follows it.
#define FIXTURE " 0007" A "03E9 66 01 "
// The leading size is 17 (0x11) and counts its own two bytes: 2 + 4 + 4 + 6 + 1.
#define DOOR " 0011 00000009 00000003" B "02 "

const stGameDoor kDoor{9, 3, kB, eDoorState::Locked};

TEST(SceneLayout, EveryEvent) {
    // The type bytes run from 01 to 2F. 0D appears three times with the same numbers, because the
    // state decides the tail: DEATH writes nothing more, JUMP one byte (06), and ATTACK a short
    // and a float. The events built from Entity() show which of its fields each layout takes.
    const std::pair<CSceneEvent, const char*> cases[] = {
        {CSceneEventAddRole{Entity()}, "01" ROLE},
        {CSceneEventDeleteEntity{-2}, "02 FFFE"},
        {CSceneEventUpdateTemplateID{1, 2}, "03 0001 0002"},
        {CSceneEventUpdateHP{1, -3, 4, eDamageType::Crit}, "04 0001 FFFD 0004 06"},
        {CSceneEventAddBullet{1, 2, kA, 1, 3, kB}, "05 0001 0002" A "3F800000 0003" B},
        {CSceneEventDeleteBullet{1}, "06 0001"},
        {CSceneEventUpdateBullet{1, kA}, "07 0001" A},
        {CSceneEventUpdateDoor{1, eDoorState::HalfOpened}, "08 0001 07"},
        {CSceneEventShowBuffer{1, eBufferResID::Poison, 2, 1}, "09 0001 0003 02 3F800000"},
        {CSceneEventAddBuffer{1, eBufferResID::Fera}, "0A 0001 000B"},
        {CSceneEventDeleteBuffer{1, eBufferResID::Float}, "0B 0001 0002"},
        {CSceneEventUpdatePosition{1, kA, 3}, "0C 0001" A "03"},
        {CSceneEventUpdateState{1, eStateDefine::DEATH, 5, 1, 6}, "0D 0001 08"},
        {CSceneEventUpdateState{1, eStateDefine::JUMP, 5, 1, 6}, "0D 0001 02 06"},
        {CSceneEventUpdateState{1, eStateDefine::ATTACK, 5, 1, 6}, "0D 0001 03 0005 3F800000"},
        {CSceneEventPickUpItem{1, 3, {{2, 10}}}, "0E 0001 03 01 0002 000A"},
        {CSceneEventDoShake{2}, "0F 40000000"},
        {CSceneEventAddMonster{Entity()}, "10" MONSTER},
        {CSceneEventAddGameItem{Entity()}, "11" ITEM},
        {CSceneEventAddGameChest{Entity()}, "12" FIXTURE},
        {CSceneEventAddSceneObject{Entity()}, "13" FIXTURE},
        {CSceneEventAddGameGeology{Entity()}, "14" FIXTURE},
        {CSceneEventUpdateAttr{1, {{14, -1}}}, "15 0001 0001 0E FFFF"},
        {CSceneEventFallIntoPit{1, kA}, "16 0001" A},
        {CSceneEventTransmit{1, kA}, "17 0001" A},
        {CSceneEventFallDown{1, kA, 2}, "18 0001" A "02"},
        {CSceneEventAddEffect{-1000, 1, kA}, "19 FFFFFC18 3F800000" A},
        {CSceneEventAddPotion{1, 2}, "1A 0001 0002"},
        {CSceneEventDeletePotion{1, 2}, "1B 0001 0002"},
        {CSceneEventAddRelic{1, 2, 3}, "1C 0001 0002 03"},
        {CSceneEventDeleteRelic{1, 2}, "1D 0001 0002"},
        {CSceneEventRepentCostHP{1, 2}, "1E 0001 00000002"},
        {CSceneEventUpdateMaxHP{1, 2, 3}, "1F 0001 0002 0003"},
        {CSceneEventAddCurse{1, 2}, "20 0001 0002"},
        {CSceneEventDeleteCurse{1, 2}, "21 0001 0002"},
        {CSceneEventLightningEffect{1, 2}, "22 0001 0002"},
        {CSceneEventUpdateSpeed{1, 2}, "23 0001 40000000"},
        {CSceneEventAddGoods{{1, kA, 2, 3}}, "24 0001" A "0002 0003"},
        {CSceneEventAddForce{1, kA}, "25 0001" A},
        {CSceneEventSetWayPoints{1, {kA, kB}}, "26 0001 0002" A B},
        {CSceneEventStartle{1, 1, 2, kA}, "27 0001 3F800000 40000000" A},
        {CSceneEventAddPartner{1, 2}, "28 0001 0002"},
        {CSceneEventRevive{Entity()}, "29" ROLE},
        {CSceneEventUpdateThrowGravity{1, 1, 2}, "2A 0001 3F800000 40000000"},
        {CSceneEventAttackMonster{1, 1, 2}, "2B 0001 3F800000 00000002"},
        {CSceneEventBakeFood{1, 2}, "2C 0001 0002"},
        {CSceneEventHitBack{1, kA, 1, 2}, "2D 0001" A "3F800000 40000000"},
        {CSceneEventPetAttack{1, 2, 3, kA}, "2E 0001 0002 0003" A},
        {CSceneEventAddNpc{1, 2, kA}, "2F 0001 0002" A},
    };
    for (const auto& [event, hex] : cases) {
        // The leading 0001 is the number of events in the batch. The std::string is needed because
        // two character pointers cannot be added.
        ExpectLayout(CNotifySceneEvent{{event}}, std::string("0001 ") + hex);
    }
}

TEST(SceneLayout, EverySoloAction) {
    // The type bytes jump from 10 to 1A. Action 09 has an eight-byte id, tested with a value above
    // 32 bits so that a cut to four bytes would show. 1C and 1F are a type byte and nothing else.
    const std::pair<CSoloSceneAction, const char*> cases[] = {
        {CSoloSceneAddBullet{1, 2, -1}, "01 0001 0002 FFFF"},
        {CSoloSceneDeleteBullet{30001}, "02 7531"},
        {CSoloSceneAddGeology{1, 2, kA}, "03 0001 0002" A},
        {CSoloSceneDeleteGeology{1}, "04 0001"},
        {CSoloSceneTakeDamage{5, 20001, kA, 30, kB}, "05 0005 4E21" A "001E" B},
        {CSoloSceneDeleteSceneObject{1}, "06 0001"},
        {CSoloSceneDeleteBomb{1}, "07 0001"},
        {CSoloSceneFallIntoPit{1, kA}, "08 0001" A},
        {CSoloSceneTransmit{0x2FFFFFFFF, kA}, "09 00000002 FFFFFFFF" A},
        {CSoloSceneAddMonster{1, 2, 3}, "0A 0001 0002 0003"},
        {CSoloSceneItemOnGround{1, kA}, "0B 0001" A},
        {CSoloSceneEntityDetonate{1}, "0C 0001"},
        {CSoloSceneAddBuffer{1, kA, 2, kB, eBufferResID::Poison}, "0D 0001" A "0002" B "0003"},
        {CSoloSceneRemoveBuffer{1, kA, 2, kB, eBufferResID::Poison}, "0E 0001" A "0002" B "0003"},
        {CSoloSceneDeleteChest{1}, "0F 0001"},
        {CSoloSceneDeleteItem{1}, "10 0001"},
        {CSoloSceneSpawnSceneObject{2009}, "1A 07D9"},
        {CSoloSceneRevive{kA, kB}, "1B" A B},
        {CSoloSceneGameBalance{}, "1C"},
        {CSoloSceneJumpLand{kA}, "1D" A},
        {CSoloSceneCastSkill{1, kA, -1}, "1E 0001" A "FFFF"},
        {CSoloSceneCondDrop{}, "1F"},
        {CSoloSceneRelicAttack{1, kA, 2, kB}, "20 0001" A "0002" B},
        {CSoloSceneMonsterTreat{1, 2, 3}, "21 0001 0002 0003"},
    };
    for (const auto& [action, hex] : cases) {
        ExpectLayout(CRequestSoloAction{{action}}, std::string("0001 ") + hex);
    }
}

TEST(SceneLayout, EveryServerAction) {
    // These type bytes are a separate series from the solo ones: 05 is a boomerang hit here and
    // damage taken there. The skill number takes four bytes here but two in the solo action.
    const std::pair<CServerSceneAction, const char*> cases[] = {
        {CServerCastSkillAction{2, kA, {0.5f, 1}}, "01 00000002" A "01F4 03E8"},
        {CServerCharacterAttackAction{kA, 1, kB}, "02" A "0001" B},
        {CServerAddBoomerangAction{1, 2, 3}, "03 0001 0002 0003"},
        {CServerDeleteBoomerangAction{1}, "04 0001"},
        {CServerBoomerangAttackAction{1, kA, 2, kB}, "05 0001" A "0002" B},
        {CServerFallIntoPitAction{1, kA}, "06 0001" A},
        {CServerSceneRelicAttack{1, kA, 2, kB}, "07 0001" A "0002" B},
        {CServerScenePetAttack{1, 2, 3, kA}, "08 0001 0002 0003" A},
    };
    for (const auto& [action, hex] : cases) {
        ExpectLayout(CRequestServerAction{{action}}, std::string("0001 ") + hex);
    }
}

TEST(SceneLayout, MessagesThatFrameARun) {
    // The -1 and the 3 take one byte each, FF and 03, and BossRoom is 08. The door list then has a
    // two-byte count, and each door its own size.
    const GamePlayBase room{1, 2, -1, 3, eRoomType::BossRoom, {0.5f, 1}, {kDoor}};
    // One list between the potions and the curses is not named here, so it stays empty and is
    // written as a bare count of 0000.
    ExpectLayout(NotifyStartLoadScene{.m_iSceneType = eSceneType::Elite,
                                      .m_iSceneMode = 1,
                                      .m_iChapterID = 3,
                                      .m_iMapIndex = 4,
                                      .m_iGold = 5,
                                      .m_iKey = 6,
                                      .m_iBomb = 7,
                                      .m_listGamePlay = {room},
                                      .m_listPotion = {8},
                                      .m_listCurse = {9}},
                 "02 01 00000003 00000004 00000005 00000006 00000007 "
                 "0001 00000001 00000002 FF 03 08 01F4 03E8 0001" DOOR
                 "0001 00000008 0000 0001 00000009");
    ExpectLayout(NotifyEnterScene{1, 2, {Entity()}}, "00000001 00000002 0001" ROLE);
    ExpectLayout(NotifyRoleData{.m_iUin = 1, .m_iGold = 2, .m_iBomb = 3, .m_iKey = 4},
                 "00000001 00000002 00000003 00000004");
    // The lists left unset still write their zero counts, which pins their places around the
    // geology list.
    ExpectLayout(NotifyGameReplay{.m_iSceneID = 1,
                                  .m_iTemplateID = 2,
                                  .m_ListGameDoors = {kDoor},
                                  .m_astPlayer = {Entity()},
                                  .m_astMonster = {Entity()},
                                  .m_astItem = {Entity()},
                                  .m_astGeology = {Entity()}},
                 "00000001 00000002 0001" DOOR "0001" ROLE "0001" MONSTER "0001" ITEM
                 "0000 0001" FIXTURE "0000");
    // The scene type at the end is not sent: the bytes stop after the second list.
    ExpectLayout(NotifyGameBalance{1, 2, 3, 4, 5, {{6, 7}}, {{8, 9}}, eSceneType::Elite},
                 "00000001 00000002 00000003 00000004 00000005 0001 00000006 00000007 0001 "
                 "00000008 00000009");
    // The result picks the layout. With 0 the number follows and no reason is sent; otherwise only
    // the reason is, and the 1 is dropped.
    ExpectLayout(ResponseLeaveScene{0, "", 1}, "0000 00000001");
    ExpectLayout(ResponseLeaveScene{2, "a", 1}, "0002 0001 61");
}

TEST(SceneLayout, RequestsAndAnswers) {
    ExpectLayout(RequestMoveOperation{kA, kB, 3, 1}, A B "03 01");
    ExpectLayout(CRequestJumpOperation{kA, 1}, A "01");
    ExpectLayout(CRequestUseKey{1, kA}, "00000001" A);
    ExpectLayout(CRequestPickUpItem{{1, 2}, kA}, "0002 00000001 00000002" A);
    ExpectLayout(CResponsePickUpItem{0, "", {1}}, "0000 0001 00000001");
    ExpectLayout(CResponseCommonChallenge{0, "", 1, 2, 3}, "0000 00000001 00000002 00000003");
    // These two carry their payload before the reason, even in a refusal.
    ExpectLayout(ResponseCommonToClint{0, 1, ""}, "0000 00000001");
    ExpectLayout(ResponseCommonToClint{3, 1, "a"}, "0003 00000001 0001 61");
    ExpectLayout(ResponseAltarPray{3, 1, 2, "a"}, "0003 00000001 00000002 0001 61");
}

TEST(SceneLayout, DoorSizeSkipsAppendedBytesAndMustBeSound) {
    // Reads two doors. The first has the given size and two extra bytes, AAAA, after its known
    // fields; the second is an ordinary DOOR.
    const auto decode = [](const std::string& size) {
        return CodeEngine::decode<std::vector<stGameDoor>>(
            FromHex("0002" + size + "00000005 00000003" B "02 AAAA" DOOR));
    };
    // 0x13 is 19, the usual 17 plus the two extra bytes. The second door reads correctly only if
    // exactly those two are skipped.
    const auto doors = decode("0013");
    ASSERT_TRUE(doors);
    EXPECT_EQ(doors->at(1).m_iEntityID, 9);
    // 16 is less than a door needs, FFEF is negative as a signed short, and 256 runs past the end
    // of the data.
    for (const char* size : {"0010", "FFEF", "0100"}) {
        EXPECT_FALSE(decode(size)) << size;
    }
}

TEST(SceneLayout, AnUnknownEventEndsTheBatchAndKeepsTheEarlierOnes) {
    // 00 and 30 lie just outside the known range of 01 to 2F. The type is logged as a signed byte
    // widened to an int, so 80 appears as ffffff80.
    const std::pair<std::string, std::string> cases[] = {
        {"00", "0X0\n"}, {"30", "0X30\n"}, {"80", "0Xffffff80\n"}};
    for (const auto& [type, logged] : cases) {
        // A new capture for each case, made before decoding, so that it holds the output of that
        // case alone.
        const LogCapture log;
        // The count promises three events: a known one, the unknown type, and another known one
        // that must not be reached.
        const auto batch =
            CodeEngine::decode<CNotifySceneEvent>(FromHex("0003 02 0001" + type + "02 0002"));
        ASSERT_TRUE(batch);
        EXPECT_EQ(batch->m_SceneEvent.size(), 1u);
        // The whole log has to equal this one line, so a second message from reading on would fail
        // the test.
        EXPECT_EQ(log.All(), "内网开发阶段，不再继续解码" + logged);
    }
}

}  // namespace
}  // namespace lodestep
