// The four net logics, loaded as the boot loads them, with recorders for events and presentation.
#pragma once

#include "core/LogicEventDispatcher.h"
#include "net/account/GameChar.h"
#include "protocol/lobby/PlayerMessages.h"
#include "scene/SceneLogicManager.h"
#include "services/ServicePresenter.h"
#include "services/guide/GuideManager.h"
#include "services/logic/BattleNetLogic.h"
#include "services/logic/CommonNetLogic.h"
#include "services/logic/LoginNetLogic.h"
#include "services/logic/PlayerNetLogic.h"
#include "services/stores/ChatManage.h"
#include "services/stores/DailyTaskManager.h"
#include "services/stores/MailManager.h"
#include "services/stores/TaskManager.h"
#include "support/NetFixture.h"

namespace lodestep {

// Takes the place of the presentation: its getters answer from fields that a test fills in
// beforehand, and its commands leave their argument in an optional, which stays empty if the call
// never came.
class PresenterRecorder : public ServicePresenter {
public:
    PresenterRecorder() { Connect(*this); }

    TaskPtr FirstTaskOfSelectedNpc() const override { return m_offered; }
    void GoToAccepteTask(int npcId) override { m_walkedTo = npcId; }
    void SetEnterFBType(eSceneType mapType) override { m_mapType = mapType; }
    OwnPlayer GetOwnPlayer() const override { return m_player; }
    std::optional<int> CurrentTerrainId() const override { return m_terrainId; }

    TaskPtr m_offered;
    std::optional<int> m_walkedTo;
    std::optional<eSceneType> m_mapType;
    OwnPlayer m_player;
    std::optional<int> m_terrainId;
};

// Listens to the logic events and keeps two records: the order of the types since the last Take,
// and the latest arguments of each type, which Take leaves alone.
class EventRecorder : public Object {
public:
    EventRecorder() {
        // Value 0 gets no listener; a type added below the count is covered without a change here.
        for (size_t type = 1; type < kLogicEventTypeCount; ++type) {
            LogicEventDispatcher::Instance().AddListener(static_cast<LogicEventType>(type), this,
                                                         &EventRecorder::Note);
        }
    }

    // The events since the last call.
    std::vector<LogicEventType> Take() { return std::exchange(m_types, {}); }
    // Throws std::out_of_range when no event of this type has come.
    const Args& LastArgs(LogicEventType type) const { return m_args.at(type); }

private:
    void Note(const EventPackage& package) {
        m_types.push_back(package.EventType);
        m_args[package.EventType] = package.EventObject;
    }

    std::vector<LogicEventType> m_types;
    std::map<LogicEventType, Args> m_args;
};

class ServicesFixture : public NetFixture {
protected:
    static constexpr int kUin = 9;

    ServicesFixture() {
        // The singletons outlive a test, so whatever the previous one left in them is cleared
        // before the logics are loaded.
        SceneLogicManager::Instance().Reset();
        TaskManager::Instance().Reset();
        DailyTaskManager::Instance().Reset();
        MailManager::Instance().Reset();
        ChatManage::Instance().Reset();
        GuideManager::Instance().Reset();

        NetLogicManager& logics = NetLogicManager::Instance();
        logics.LoadNetLogic<LoginNetLogic>();
        logics.LoadNetLogic<CommonNetLogic>();
        logics.LoadNetLogic<BattleNetLogic>();
        logics.LoadNetLogic<PlayerNetLogic>();
    }

    // Works for any reply with a result id and a reason; the id 1 marks it as refused.
    template <class Reply>
    static Reply Refusal(const std::string& reason) {
        Reply reply;
        reply.m_nResultID = 1;
        reply.m_szReasonMessage = reason;
        return reply;
    }

    // As members, both recorders exist before the constructor body runs, so they are in place
    // while the logics load.
    PresenterRecorder m_presenter;
    EventRecorder m_events;
};

// Starts from a player who is logged in and in the town.
class LoggedInFixture : public ServicesFixture {
protected:
    LoggedInFixture() {
        GamePlayer::SetClientUniqueUserId(kUin);
        GamePlayer::CreateInstance().Init({.m_iUin = kUin, .m_szPlayerName = "me", .m_iLevel = 1});
        m_flow.m_state = GameStateId::GameMenu;
        ConnectGame();
        // Drops the events raised while logging in, so that a test's first Take holds only its
        // own.
        m_events.Take();
    }

    static GameChar& Account() { return *GamePlayer::Instance(); }
};

}  // namespace lodestep
