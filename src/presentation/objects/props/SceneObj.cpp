/*
 * Shows the fixed things of a scene, with Type() choosing how each one behaves. States come in
 * through UpateState and reach Rest, Act or Break by way of SetTrigger; an answered prayer calls
 * SetTrigger directly. Each frame Update takes the range from CurrentPrompt, and OnPromptChanged
 * reacts when the prompt comes or goes. m_bIsOpened and m_bIsHavePao link the two paths: state
 * changes and answers set them, and they decide whether a prompt is offered.
 */
#include "presentation/objects/props/SceneObj.h"

#include "content/tables/room/SceneObjectDesc.h"
#include "core/CommonDefine.h"
#include "engine/rendering/Fracture.h"
#include "presentation/BattleData.h"
#include "presentation/effects/Effects.h"
#include "presentation/objects/ViewParts.h"
#include "presentation/objects/figures/Npc.h"
#include "presentation/objects/player/Player.h"
#include "protocol/scene/SceneRequests.h"
#include "services/guide/GuideManager.h"
#include "ui/GUIManager.h"
#include "ui/PopUIManager.h"
#include "ui/UIHelper.h"

namespace lodestep {

namespace {

constexpr int kCageTemplate = 2136;
constexpr float kCageSortingDepth = 0.7f;
constexpr int kRescueTalkId = 40011;

constexpr std::string_view kPortalTimer = "Portal";
constexpr float kPortalOpeningSeconds = 0.85f;

// The tutorial rows at which the ways out of a scene are open.
constexpr int kGuideFirstLaterPortal = 50;
constexpr int kGuideTownExit = 53;

// Up is drawn behind the pillar and Down in front of it: at a sorting order of 20 the flames get
// 19, 21, 20 and 20.
constexpr std::pair<std::string_view, int> kJetOrders[] = {
    {"Up", -1}, {"Down", 1}, {"Left", 0}, {"Right", 0}};

float PortalRange() {
    if (!CommonDefine::IsGuideMode) {
        return 0.3f;
    }
    const int row = GuideManager::Instance().m_iGuideId;
    // In the tutorial the portal is shut, with a range of 0, except at the arrival row and from
    // row 50 on, where it gets 0.5.
    return row == GuideRow::kTownArrival || row >= kGuideFirstLaterPortal ? 0.5f : 0;
}

bool IsTownExitOpen() {
    // During the tutorial the exit is open at exactly row 53; unlike the portal, it is shut again
    // at row 54.
    return !CommonDefine::IsGuideMode || GuideManager::Instance().m_iGuideId == kGuideTownExit;
}

}  // namespace

eSceneObjectType SceneObj::Type() const {
    // An object without a row counts as Common, which has no special case below.
    return m_desc ? m_desc->m_iType : eSceneObjectType::Common;
}

void SceneObj::OnBind() {
    if (Type() == eSceneObjectType::Altar) {
        AddLogicEventListener(LogicEventType::AltarRoomPray);
        AddLogicEventListener(LogicEventType::StartPray);
    }
    if (CommonDefine::IsGuideMode) {
        AddLogicEventListener(LogicEventType::GuideShowBut);
        AddLogicEventListener(LogicEventType::HideSceneStarEffect);
        AddLogicEventListener(LogicEventType::ShowSceneStarEffect);
    }
    // Names may be switched on before or after this object is bound. The listener serves the later
    // case, and the check at the end of OnBind the earlier one.
    AddLogicEventListener(LogicEventType::ShowNickNameAfer);

    m_explodable = m_objBody->GetComponentInChildren<Fracture>();
    m_objGold = GetNode().Find("Gold");
    m_renderGold = ComponentOf<SpriteRenderer>(m_objGold);
    m_objFlame = GetNode().Find("Flame");
    m_objGuidEffect = GetNode().Find("GuidEffect");
    if (Type() == eSceneObjectType::FlamePillar) {
        BindJets();
    }
    if (AreNamesShown()) {
        SendName();
    }
}

void SceneObj::BindJets() {
    const Handle<Node> jets = UIHelper::GetChild(GetNode(), "WeaponFire");
    for (const auto& [name, orderOffset] : kJetOrders) {
        const Handle<Node> jet = UIHelper::GetChild(jets, name);
        m_jets.push_back(
            {ComponentOf<SpriteRenderer>(jet), ComponentOf<Animator>(jet), orderOffset});
    }
}

void SceneObj::SendName() {
    if (Type() == eSceneObjectType::LobbyDoor) {
        SendLogicEvent(LogicEventType::ShowNickName,
                       {&GetNode(), m_desc->m_name, TxtNameType::NPC});
    }
}

void SceneObj::Init(bool bDelete) {
    BattleObj::Init(bDelete);
    // Droped hides the gold, so a reused object has to show it again.
    ShowPart(m_objGold, true);
    m_bIsHavePao = false;
    SetItemNum(bDelete ? -1 : 1);
    if (m_iTemplateID == kCageTemplate) {
        // MovePostion writes the whole position, so this depth holds only until the next move.
        m_vecServerPos.z = kCageSortingDepth;
    }
}

void SceneObj::SetItemNum(int n) {
    if (n < 0) {
        m_tally.Leave();
    } else if (Type() == eSceneObjectType::Altar) {
        m_tally.Enter(m_vecServerPos, eRoomType::AltarRoom, RoomContent::Altar);
    }
}

void SceneObj::MovePostion(const Vector3& pos) {
    m_vecServerPos = pos;
    GetNode().SetPosition(ScreenPoint(pos));
}

void SceneObj::BeHit(eDamageType /*damageType*/, int /*iDeltaHP*/) {
    // The gold's renderer is passed only while the gold shows; once it has dropped, the effect is
    // given none.
    CommonHelper::BeHitEffect(*this, IsPartShown(m_objGold) ? m_renderGold : nullptr);
}

void SceneObj::SortLayer() {
    // An opened iron wall goes to order 0, so that figures can be drawn over it.
    if (Type() == eSceneObjectType::LockedIronWall && m_bIsOpened) {
        SetSpriteOrder(m_spRenderer, 0);
        return;
    }
    for (const Jet& jet : m_jets) {
        SetSpriteOrder(jet.m_render, SortingOrder() + jet.m_orderOffset);
    }
    if (Type() == eSceneObjectType::Bubble && m_aniWeapon) {
        SetSpriteOrder(m_spRendererWeapon, SortingOrder() + 1);
    }
    SetSpriteOrder(m_renderGold, SortingOrder() + 1);
}

void SceneObj::UpateState(ActionState state, std::optional<StateArgs> /*args*/) {
    if (EnterState(state)) {
        SetTrigger(state);
    }
}

void SceneObj::SetTrigger(ActionState state) {
    switch (state) {
        case ActionState::Idle:
            Rest();
            break;
        case ActionState::Attack:
            Act();
            break;
        case ActionState::Death:
            Break();
            break;
        case ActionState::OpenedObj:
            if (Type() == eSceneObjectType::LockedIronWall && m_Animator) {
                // This also makes SortLayer lay the wall flat and drops the prompt range from 0.2
                // to 0, so the lock is no longer offered.
                m_bIsOpened = true;
                SwitchTrigger(m_Animator, "Open");
                ShowPart(m_objGuidEffect, false);
            }
            break;
        case ActionState::Droped:
            ShowPart(m_objGold, false);
            break;
        default:
            break;
    }
}

void SceneObj::TriggerJets(std::string_view trigger) {
    for (const Jet& jet : m_jets) {
        SwitchTrigger(jet.m_ani, trigger);
    }
}

void SceneObj::Rest() {
    SwitchTrigger(m_Animator, "Idle");
    TriggerJets("Idle");
    ShowPart(m_objFlame, false);
    // A bubble flower animates its weapon part, so that part is sent to Idle instead of being
    // hidden. Its prompt goes at once rather than at the next Update.
    if (Type() == eSceneObjectType::Bubble) {
        SwitchTrigger(m_aniWeapon, "Idle");
        m_bIsHavePao = false;
        WithdrawPrompt();
    } else {
        ShowPart(m_objWeapon, false);
    }
}

void SceneObj::Act() {
    switch (Type()) {
        case eSceneObjectType::Torch:
            SwitchTrigger(m_Animator, "Open");
            break;
        case eSceneObjectType::FlamePillar:
            TriggerJets("Attack");
            break;
        case eSceneObjectType::Bubble:
            SwitchTrigger(m_aniWeapon, "Attack");
            m_bIsHavePao = true;
            // The flower itself plays Attack too, together with its weapon part.
            [[fallthrough]];
        default:
            SwitchTrigger(m_Animator, "Attack");
    }
}

void SceneObj::Break() {
    SwitchTrigger(m_Animator, "Death");
    if (m_explodable) {
        const Handle<Player> self = BattleData::Instance().m_PlayerSelf;
        // The explosion is given the direction the own player faces; with no player or no facing
        // it gets a zero vector.
        m_explodable->Explode(self ? self->FacingDirect().value_or(Vector2(0)) : Vector2(0));
    }
    ShowPart(m_objWeapon, false);
    // An altar leaves its room's count here; objects of other types were never entered in one.
    SetItemNum(-1);

    if (m_iTemplateID == kCageTemplate) {
        SendLogicEventForce(ViewId::TalkView, LogicEventType::GameNpcDialogue,
                            {kRescueTalkId, Npc::kCagedId});
        SendLogicEvent(LogicEventType::OpenCage);
    } else if (CommonDefine::IsGuideMode && m_iTemplateID == GuideObject::kWall) {
        GuideManager::Instance().BreakWall();
    } else if (CommonDefine::IsGuideMode && m_iTemplateID == GuideObject::kBombBox) {
        GuideManager::Instance().BreakBox();
    }
}

void SceneObj::OnReceiveLogicEvent(const EventPackage& package) {
    // What waits in the pool takes no part.
    if (!IsRunning()) {
        return;
    }
    BattleObj::OnReceiveLogicEvent(package);
    switch (package.EventType) {
        case LogicEventType::StartPray:
            // This class registers only altars for the event. The animation is followed by Death
            // or Idle once the answer arrives.
            SwitchTrigger(m_Animator, "Attack");
            break;
        case LogicEventType::AltarRoomPray:
            if (const auto* response = package.EventObject[0].Get<ResponseAltarPray>()) {
                OnPrayerAnswered(*response);
            }
            break;
        case LogicEventType::ShowNickNameAfer:
        case LogicEventType::GuideShowBut:
            // SendName checks the type itself, so only a lobby door answers.
            SendName();
            break;
        case LogicEventType::HideSceneStarEffect:
            // Hiding applies to every listening object, whereas showing is meant for one template.
            ShowPart(m_objGuidEffect, false);
            break;
        case LogicEventType::ShowSceneStarEffect:
            if (package.EventObject[0].Int() == m_iTemplateID) {
                ShowPart(m_objGuidEffect, true);
            }
            break;
        default:
            break;
    }
}

void SceneObj::OnPrayerAnswered(const ResponseAltarPray& response) {
    // With result 0, Death runs Break, which takes the altar off the count, and m_bIsOpened cuts
    // the prompt range from 0.4 to 0. The next Update then withdraws the prompt, and
    // OnPromptChanged hides PrayView. A refusal returns the altar to rest with its range
    // unchanged, so the player can try again.
    if (response.m_iResultID == 0) {
        SetTrigger(ActionState::Death);
        m_bIsOpened = true;
    } else {
        SetTrigger(ActionState::Idle);
        PopUIManager::Instance().ShowFloat(response.m_szReasonMessage);
    }
}

SceneObj::Prompt SceneObj::CurrentPrompt() const {
    switch (Type()) {
        case eSceneObjectType::LockedIronWall:
            return {m_bIsOpened ? 0 : 0.2f, "打开锁"};
        case eSceneObjectType::Altar:
            return {m_bIsOpened ? 0 : 0.4f, "祭坛"};
        case eSceneObjectType::Bubble:
            return {m_bIsHavePao ? 0.4f : 0, "泡泡"};
        case eSceneObjectType::LobbyDoor:
            return {IsTownExitOpen() ? 0.4f : 0, "开始探索"};
        case eSceneObjectType::Portal:
            return {PortalRange(), "传送门"};
        default:
            return {};
    }
}

void SceneObj::Update() {
    const float range = CurrentPrompt().m_range;
    // The test for 0 keeps a shut object quiet even when the player stands right on it.
    UpdatePrompt(range > 0 && IsPlayerWithin(range));
}

Args SceneObj::PromptArgs() {
    return {this, CurrentPrompt().m_text};
}

void SceneObj::OnPromptChanged(bool isShown) {
    if (Type() == eSceneObjectType::Portal) {
        OpenPortal(isShown);
    } else if (Type() == eSceneObjectType::Altar && !isShown) {
        GUIManager::Instance().HideView(ViewId::PrayView);
    } else if (Type() == eSceneObjectType::LobbyDoor && isShown && CommonDefine::IsGuideMode) {
        SendLogicEvent(LogicEventType::HidePathArrowTip);
    }
}

void SceneObj::OpenPortal(bool isOpen) {
    const Handle<Node> effect = UIHelper::GetChild(GetNode(), "PortalEffect");
    SwitchTrigger(m_Animator, isOpen ? "Open" : "Idle");
    if (isOpen) {
        TimerManager::Instance().AddTimer(kPortalTimer, kPortalOpeningSeconds, this,
                                          [effect] { ShowPart(effect, true); });
    } else {
        // Without this, a player who leaves within 0.85 seconds would see the effect appear after
        // the portal has closed.
        TimerManager::Instance().Destroy(kPortalTimer);
        ShowPart(effect, false);
    }
}

}  // namespace lodestep
