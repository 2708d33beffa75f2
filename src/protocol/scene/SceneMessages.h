// The messages that frame a dungeon run: load, enter, reconnect, cancel, results and leave.
#pragma once

#include "protocol/NetMessageID.h"
#include "protocol/Records.h"
#include "protocol/scene/SceneRecords.h"

namespace lodestep {

// The mode travels as Int8, so a new mode has to fit in one byte. A receiver should test for
// kServerSceneMode alone, since a value other than it means a solo run.
inline constexpr int kSoloSceneMode = 1;
inline constexpr int kServerSceneMode = 2;

// Sets up a run before it is entered: the starting purse, the rooms with their doors, and the
// potions, relics and curses as plain ids. The order of the arguments in Fields is the wire
// layout, so both ends have to change it together.
struct NotifyStartLoadScene {
    static constexpr auto kId = NetMessageID::MSG_NOTIFY_START_LOAD_SCENE;
    eSceneType m_iSceneType{};
    int m_iSceneMode = 0;  // kServerSceneMode, or anything else for a solo run
    int m_iChapterID = 0;
    int m_iMapIndex = 0;
    int m_iGold = 0;
    int m_iKey = 0;
    int m_iBomb = 0;
    std::vector<GamePlayBase> m_listGamePlay{};
    std::vector<int> m_listPotion{};
    std::vector<int> m_listRelic{};
    std::vector<int> m_listCurse{};

    void Fields(auto& wire) {
        wire(Int8(m_iSceneType), Int8(m_iSceneMode), m_iChapterID, m_iMapIndex, m_iGold, m_iKey,
             m_iBomb, m_listGamePlay, m_listPotion, m_listRelic, m_listCurse);
    }
};

struct NotifyEnterScene {
    static constexpr auto kId = NetMessageID::MSG_NOTIFY_ENTER_SCENE;
    int m_iSceneID = 0;
    int m_iTemplateID = 0;
    // The order of this list is part of the message. Clients that saw different orders could make
    // object ids from the same block.
    std::vector<GameEntity> m_astPlayer{};  // a player's index picks its block of object ids

    void Fields(auto& wire) {
        wire(m_iSceneID, m_iTemplateID, EntityList<RoleLayout>{m_astPlayer});
    }
};

// Bombs come before keys here, while NotifyStartLoadScene puts keys before bombs. Both are plain
// ints, so a mix-up would decode without an error and exchange the two counts.
struct NotifyRoleData {
    static constexpr auto kId = NetMessageID::MSG_NOTIFY_ROLE_DATA;
    int m_iUin = 0;
    int m_iGold = 0;
    int m_iBomb = 0;
    int m_iKey = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iGold, m_iBomb, m_iKey); }
};

// The snapshot that rebuilds a team run after a reconnect.
struct NotifyGameReplay {
    static constexpr auto kId = NetMessageID::MSG_NOTIFY_GAME_REPLAY;
    int m_iSceneID = 0;
    int m_iTemplateID = 0;
    std::vector<stGameDoor> m_ListGameDoors{};
    std::vector<GameEntity> m_astPlayer{};
    // MonsterLayout carries the total HP but not m_iCurHP, so a monster's remaining health can't
    // be read from this snapshot.
    std::vector<GameEntity> m_astMonster{};
    std::vector<GameEntity> m_astItem{};
    std::vector<GameEntity> m_astChest{};
    std::vector<GameEntity> m_astGeology{};
    std::vector<GameEntity> m_astSceneObject{};

    void Fields(auto& wire) {
        // Chests, geology and scene objects share FixtureLayout, and only their place in this
        // order tells them apart. Swapping two of them at one end would still decode, but into the
        // wrong lists.
        wire(m_iSceneID, m_iTemplateID, m_ListGameDoors, EntityList<RoleLayout>{m_astPlayer},
             EntityList<MonsterLayout>{m_astMonster}, EntityList<ItemLayout>{m_astItem},
             EntityList<FixtureLayout>{m_astChest}, EntityList<FixtureLayout>{m_astGeology},
             EntityList<FixtureLayout>{m_astSceneObject});
    }
};

struct NotifyGameCancel {
    static constexpr auto kId = NetMessageID::MSG_NOTIFY_GAME_CANCEL;
    int m_iSceneID = 0;
    int m_iTemplateID = 0;

    void Fields(auto& wire) { wire(m_iSceneID, m_iTemplateID); }
};

// Only a position travels. The body names no entity, so the receiver has to know whose position it
// amends.
struct NotifyAmendPosition {
    static constexpr auto kId = NetMessageID::MSG_SCENE_AMEND_POSTION;
    Vector3 m_vAmendPos{};

    void Fields(auto& wire) { wire(m_vAmendPos); }
};

// The results of a run, under one of the three balance ids.
struct NotifyGameBalance {
    // There is no kId as in the neighbouring messages, so the code that sends or dispatches this
    // body has to supply the id.
    int m_iChapterID = 0;
    int m_iMapIndex = 0;
    int m_iGameResult = 0;
    int m_iGameTime = 0;
    int m_iStarMask = 0;
    std::vector<CMoneyInfo> m_listMoney{};
    std::vector<CPropInfo> m_listProp{};
    // Fields leaves this alone, so the receiver sets it after decoding. Until then it reads as
    // Guide, the zero value.
    eSceneType m_iMapType{};  // not on the wire: the message id tells it

    void Fields(auto& wire) {
        wire(m_iChapterID, m_iMapIndex, m_iGameResult, m_iGameTime, m_iStarMask, m_listMoney,
             m_listProp);
    }
};

struct ResponseLeaveScene {
    static constexpr auto kId = NetMessageID::MSG_LEAVE_SCENE;
    int16_t m_nResultID = 0;
    std::string m_szReason{};
    int m_iUin = 0;

    void Fields(auto& wire) {
        // The body follows only when Result returns true. Otherwise m_iUin keeps its default of 0
        // and must not be taken for a player.
        if (wire.Result(m_nResultID, m_szReason)) {
            wire(m_iUin);
        }
    }
};

}  // namespace lodestep
