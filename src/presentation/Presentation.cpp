/*
 * Joins the screen layer to the services, the simulations and the animators. Calls from the
 * services pass through one presenter to BattleData, BattleManager or the current SceneBuilder,
 * while the simulations call BattleManager directly. Registering makes components and views known,
 * connecting installs the interfaces, and forgetting drops the shared battle data and the pool,
 * which the presenter outlives.
 */
#include "presentation/Presentation.h"

#include "engine/templates/ComponentRegistry.h"
#include "presentation/BattleData.h"
#include "presentation/BattleManager.h"
#include "presentation/SceneBuilder.h"
#include "presentation/effects/PooledEffects.h"
#include "presentation/effects/SpriteEffects.h"
#include "presentation/hud/BattleView.h"
#include "presentation/input/Joystick.h"
#include "presentation/objects/BattleObjPool.h"
#include "presentation/objects/figures/Npc.h"
#include "presentation/objects/player/Player.h"
#include "scene/SceneLogicManager.h"
#include "services/ServicePresenter.h"
#include "ui/ViewRegistry.h"

namespace lodestep {

namespace {

class BattlePresenter final : public ServicePresenter {
public:
    void InitBattleData() override { Data().Init(); }
    void ClearMapType() override { Data().m_iMapType = {}; }
    void SetEnterFBType(eSceneType mapType) override { Data().m_iEnterFBType = mapType; }
    std::shared_ptr<TaskData> SelectedTask() const override { return Data().m_taskDateCurrent; }
    void ClearSelectedTask() override { Data().m_taskDateCurrent = nullptr; }

    void NotifyPlayerEmoji(int uin, const std::string& emojiKey) override {
        BattleManager::Instance().NotifyPlayerEmoji(uin, emojiKey);
    }

    // Null when nothing is selected, when the selection is not an Npc, or when the Npc has no
    // tasks; front() is reached only on a list that is not empty.
    std::shared_ptr<TaskData> FirstTaskOfSelectedNpc() const override {
        const Handle<Npc> npc = Data().m_CurrentSelectObj.As<Npc>();
        return npc && !npc->m_listTaskData.empty() ? npc->m_listTaskData.front() : nullptr;
    }

    void GoToAccepteTask(int npcId) override {
        if (const auto builder = SceneBuilder::Current()) {
            builder->GoToAccepteTask(npcId);
        }
    }

    // Without an own player the caller gets a default OwnPlayer, so it needs no null check.
    OwnPlayer GetOwnPlayer() const override {
        const Handle<Player> self = Data().m_PlayerSelf;
        return self ? OwnPlayer{self->ScreenPosition().x, self->m_fCurrenHP, self->m_fHP}
                    : OwnPlayer{};
    }

    std::optional<int> CurrentTerrainId() const override {
        const Handle<RoomInfo> room = Data().m_CurrentRoomInfo;
        return room ? std::optional(room->m_iTterrainId) : std::nullopt;
    }

private:
    // Fetched anew by each call and not stored, since ForgetPresentation destroys the instance
    // while the presenter lives on.
    static BattleData& Data() { return BattleData::Instance(); }
};

void PlayAnimatorOver(Animator& animator, const std::string& state) {
    SendLogicEvent(LogicEventType::AnimatiorPlayOver, {&animator, state});
}

}  // namespace

void RegisterPresentation() {
    ComponentRegistry::Add<JumpEffect>("JumpEffect");
    ComponentRegistry::Add<MarkEffect>("MarkEffect");
    ComponentRegistry::Add<LightningEffect>("LightningEffect");
    ComponentRegistry::Add<SpriteAlphaChange>("SpriteAlphaChange");
    ComponentRegistry::Add<SpriteAniationManager>("SpriteAniationManager");
    ComponentRegistry::Add<Joystick>("Joystick");
    ViewRegistry::Register<BattleView>();
}

void ConnectPresentation() {
    // Static, since the services and the animators' listener list go on using it after this
    // function returns.
    static BattlePresenter presenter;
    ServicePresenter::Connect(presenter);
    SceneLogicManager::Instance().SetView(&BattleManager::Instance());
    // Removing first lets this function run again: one listener remains, where adding alone would
    // send each AnimatiorPlayOver twice.
    Animator::OnStateExit().RemoveListeners(presenter);
    Animator::OnStateExit().AddListener(presenter, PlayAnimatorOver);
}

void ForgetPresentation() {
    BattleData::DestroyInstance();
    BattleObjPool::ClearPool();
}

}  // namespace lodestep
