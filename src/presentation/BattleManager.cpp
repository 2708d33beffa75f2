/*
 * Turns notices from the simulation into changes of the views on the screen. Calls that add an
 * object pack it into an AddSceneObjectEvent and pass it to the current SceneBuilder, or have
 * ViewFactory make the view and enter it in BattleData themselves. Updates then look the view up
 * by entity id, so they have no effect before the object is added or after DeletObject has removed
 * it. Calls that concern the own player use m_PlayerSelf, which can be empty.
 */
#include "presentation/BattleManager.h"

#include <algorithm>

#include "content/AudioManager.h"
#include "content/tables/goods/ItemDesc.h"
#include "core/CommonDefine.h"
#include "core/Debuger.h"
#include "core/GamePlayer.h"
#include "core/math/CGameRandom.h"
#include "engine/rendering/Camera.h"
#include "engine/tweens/Tween.h"
#include "presentation/BattleData.h"
#include "presentation/SceneBuilder.h"
#include "presentation/ViewFactory.h"
#include "presentation/effects/Effects.h"
#include "presentation/objects/figures/Monster.h"
#include "presentation/objects/figures/MonsterLook.h"
#include "presentation/objects/figures/PetObj.h"
#include "presentation/objects/player/Player.h"
#include "presentation/objects/props/BulletObj.h"
#include "presentation/objects/props/Door.h"
#include "presentation/objects/props/Item.h"
#include "presentation/objects/props/SceneObj.h"
#include "protocol/scene/SceneEvents.h"
#include "scene/entities/EntityDefine.h"
#include "services/guide/GuideManager.h"

namespace lodestep {

namespace {

// One row gives the effect id, the template to show, how long it is shown, and whether it gets a
// random angle. Rows that leave out the last value are not turned.
struct NamedEffect {
    int m_id;
    std::string_view m_template;
    float m_seconds;
    bool m_isTurnedAtRandom = false;
};

// The search takes the first row with a matching id, so a second row for that id would have no
// effect. The jump and mark effects are handled in CreateEffect before this table is searched.
constexpr NamedEffect kNamedEffects[] = {
    {eEffectID::NEARHITEFFECTID, "NearHitEffect", 0.3f, true},
    {eEffectID::FARHITEFFECT, "FarHitEffect", 0.3f, true},
    {eEffectID::PLUMBERBOOTS, "PlumberBoots", 1},
    {eEffectID::SMOKE, "ShowSmoke", 0.7f},
    {eEffectID::REDBEARKINGJUMPDOWNEFFECT, "RedBearKingJumpDownEffect", 1.6f},
    {eEffectID::TWISTEFFECT, "Twist", 1},
    {eEffectID::POISONOUSFOG, "PoisonousFog", 5},
};

constexpr int kShakeVibrato = 20;
constexpr float kShakeRandomness = 90;

void ShowNamedEffect(int effectID, Vector2 point) {
    const auto* effect = std::ranges::find(kNamedEffects, effectID, &NamedEffect::m_id);
    // An id without a row shows nothing and is not logged.
    if (effect == std::end(kNamedEffects)) {
        return;
    }
    const Handle<Node> node =
        CommonHelper::ShowEffect(effectID, point, effect->m_template, effect->m_seconds);
    // The node can be empty, so it is tested before it is turned.
    if (node && effect->m_isTurnedAtRandom) {
        node->SetLocalRotation(CGameRandom::Instance().RandFloat(0, 360));
    }
}

// Calls the operation on the view of that id, if there is one of the operation's class.
template <class View, class... Params, class... Arguments>
void TellView(int id, void (View::*operation)(Params...), Arguments&&... arguments) {
    // Find casts to View, so an id held by an object of another class gives null just as an
    // unknown id does. OnTwinkle, for example, does nothing for a view that is not an Item.
    if (View* view = BattleData::Instance().Find<View>(id)) {
        (view->*operation)(std::forward<Arguments>(arguments)...);
    }
}

// Params and Arguments are deduced separately, so an argument may convert to the parameter's type
// and need not match it exactly. TellView works the same way.
template <class... Params, class... Arguments>
void TellBuilder(void (SceneBuilder::*operation)(Params...), Arguments&&... arguments) {
    // Without a current builder the event is dropped; it is not kept for the next one.
    if (SceneBuilder* builder = SceneBuilder::Current().Get()) {
        (builder->*operation)(std::forward<Arguments>(arguments)...);
    }
}

// Potions, relics and curses, gained or lost, share this one builder call, and only the change
// value tells them apart. A caller that has no level passes 1.
void ChangeBelongings(int id, eSceneEventType change, int templateID, int level = 1) {
    TellBuilder(&SceneBuilder::AddOrDeletPotionRelicCurse, id, change, templateID, level);
}

// Fields not named here keep their defaults: no name, account 0, health 0 and face 0, which leaves
// the view as its template has it. Callers fill in what they know. The state is cast by number, so
// eStateDefine and ActionState have to agree.
AddSceneObjectEvent Record(int id, int templateID, const Vector3& pos,
                           eStateDefine state = eStateDefine::IDLE) {
    return {.m_iEntityID = id,
            .m_vPos = pos,
            .m_iTemplateID = templateID,
            .m_iState = static_cast<ActionState>(state)};
}

// Empty until the own player's view exists and again after BattleData::Init, so callers test it
// before use.
Handle<Player> Self() {
    return BattleData::Instance().m_PlayerSelf;
}

}  // namespace

BattleManager& BattleManager::Instance() {
    static BattleManager instance;
    return instance;
}

std::optional<Vector2> BattleManager::GetSelfDirection() {
    // Without an own player the result is an empty optional and not a zero vector, which a caller
    // could take for a direction.
    return Self() ? Self()->m_Control->GetCurrentDirect() : std::nullopt;
}

void BattleManager::AddPlayer(const std::string& name, int uid, int id, const Vector3& pos,
                              int facing, int templateID, int curHP, int totalHP,
                              float /*moveSpeed*/) {
    AddSceneObjectEvent record = Record(id, templateID, pos);
    record.m_strName = name;
    // The uid is the account and the id is the entity. BattleData keys m_DicPlayer by the first
    // and m_DicBattleObj by the second, so swapping them would break both lookups.
    record.m_iUid = uid;
    record.m_iFacing = facing;
    record.m_iCurHP = curHP;
    record.m_iTotalHP = totalHP;
    TellBuilder(&SceneBuilder::OnAddPlayerEvent, record);
}

void BattleManager::AddMonster(int id, int totalHP, const Vector3& pos, int templateID) {
    AddSceneObjectEvent record = Record(id, templateID, pos);
    // Only the total is known here; m_iCurHP stays 0 in the record.
    record.m_iTotalHP = totalHP;
    TellBuilder(&SceneBuilder::OnAddMonsterEvent, record);
}

void BattleManager::AddItem(int id, const Vector3& pos, int templateID, bool isExclusivity) {
    AddSceneObjectEvent record = Record(id, templateID, pos);
    record.m_bExclusivity = isExclusivity;
    TellBuilder(&SceneBuilder::OnAddItemEvent, record);
}

void BattleManager::AddChest(int id, const Vector3& pos, int templateID, eStateDefine state) {
    // A chest, like a geology object, may enter the scene in a state other than IDLE, so its state
    // goes into the record.
    TellBuilder(&SceneBuilder::OnAddChestEvent, Record(id, templateID, pos, state));
}

void BattleManager::AddGeology(int id, const Vector3& pos, int templateID, eStateDefine state) {
    TellBuilder(&SceneBuilder::OnAddGeologyEvent, Record(id, templateID, pos, state));
}

void BattleManager::AddNPC(int id, int templateID, const Vector3& pos) {
    TellBuilder(&SceneBuilder::OnAddNPCEvent, Record(id, templateID, pos));
}

void BattleManager::AddGoods(int id, int templateID, const Vector3& pos, int price) {
    // The record has no field for a price, so it travels beside it.
    TellBuilder(&SceneBuilder::OnAddGoodsEvent, Record(id, templateID, pos), price);
}

void BattleManager::AddSceneObject(int id, const Vector3& pos, int templateID, eStateDefine state) {
    // This path does not go through the builder, so the view has to be entered here or later
    // updates would not find it. When the factory gives null, nothing is entered.
    if (SceneObj* view = ViewFactory::AddSceneObj(Record(id, templateID, pos, state))) {
        BattleData::Instance().AddBattleObj(id, *view, true);
    }
}

void BattleManager::AddPet(int id, const Vector3& pos, int templateID, int /*facing*/) {
    // The facing is not passed on: the record keeps face 0, and the pet starts as its template has
    // it.
    if (PetObj* view = ViewFactory::MakePet(Record(id, templateID, pos))) {
        BattleData::Instance().AddBattleObj(id, *view, true);
    }
}

void BattleManager::CreatBullet(int id, int templateID, const Vector3& pos, float angle) {
    if (BulletObj* view = ViewFactory::MakeBullet(Record(id, templateID, pos), angle)) {
        // A bullet that is not depth-sorted is still entered by id, so moves and deletion reach
        // it; it is only left out of m_ListBattleObjs.
        BattleData::Instance().AddBattleObj(id, *view, view->IsDepthSorted());
    }
}

void BattleManager::DeletObject(int id) {
    // The view leaves the tables before it is retired, so updates that still arrive for the id no
    // longer reach it, and the id is free for a new object. A second delete of the same id only
    // writes the log line.
    if (BattleObj* view = BattleData::Instance().RemoveBattleObj(id)) {
        Debuger::Log("------DeleteEntity-----{}", id);
        view->Retire();
    } else {
        Debuger::Log("------DeleteEntity不存在-----{}", id);
    }
}

void BattleManager::UpdatePosition(int id, const Vector3& pos) {
    TellView(id, &BattleObj::MovePostion, pos);
}

void BattleManager::UpdateScale(int id, float scale) {
    TellView(id, &BattleObj::UpdateScale, scale);
}

void BattleManager::UpdateFace(int id, int face) {
    TellView(id, &BattleObj::SetFacing, face);
}

void BattleManager::UpdateState(int id, eStateDefine state, int skillID, float angle) {
    // The skill and the angle travel together in one StateArgs, in that order.
    TellView(id, &BattleObj::UpateState, static_cast<ActionState>(state),
             StateArgs{skillID, angle});
}

void BattleManager::UpdateAnimatorScale(int id, float speed) {
    TellView(id, &BattleObj::UpdateAnimatorScale, speed);
}

void BattleManager::UpdateTemplateId(int id, int templateID) {
    // A template for which TurnedIntoLook has no look is ignored, and so is a view that is not a
    // Monster.
    if (const auto look = TurnedIntoLook(static_cast<eMonsterID>(templateID))) {
        TellView(id, &Monster::ChangeMonsterType, *look);
    }
}

void BattleManager::UpdateDoorState(int id, eDoorState state) {
    TellView(id, &Door::UpdateState, state);
}

void BattleManager::UpdateObjectHP(int id, eDamageType type, int deltaHP, int curHP) {
    if (BattleObj* view = BattleData::Instance().GetBattleObjByID(id)) {
        AudioManager::Instance().Play2DSound("behit");
        // curHP is already the health after the change, so deltaHP is not applied to it: a deltaHP
        // of 10 with a curHP of 30 stores 30. It is stored before BeHit, which can then read the
        // new value.
        view->m_fCurrenHP = static_cast<float>(curHP);
        view->BeHit(type, deltaHP);
    }
}

void BattleManager::OnUpdateMaxHP(int id, int maxHP, int curHP) {
    // Only the own player's maximum is followed; for other ids the call does nothing. Both values
    // are stored before the event goes out, so its listeners find the new ones.
    if (Self() && Self()->m_iEntityID == id) {
        Self()->m_fHP = static_cast<float>(maxHP);
        Self()->m_fCurrenHP = static_cast<float>(curHP);
        SendLogicEvent(LogicEventType::UpdateMaxHp);
    }
}

void BattleManager::AddBuffer(int id, eBufferResID buffer) {
    TellView(id, &BattleObj::AddOrDeleteBuffer, buffer, true);
}

void BattleManager::DeleteBuffer(int id, eBufferResID buffer) {
    TellView(id, &BattleObj::AddOrDeleteBuffer, buffer, false);
}

void BattleManager::OnTwinkle(int id) {
    TellView(id, &Item::StartTwinkle);
}

void BattleManager::PickUpItem(int id, int itemType, int gold) {
    TellBuilder(&SceneBuilder::OnPickUpItemEvent, id, static_cast<eItemType>(itemType), gold);
}

void BattleManager::CreateEffect(int effectID, const Vector3& pos, float scale) {
    // The position comes in simulation coordinates, and the effects are placed by the screen
    // point. The scale counts only for the two jump effects; the mark and the named effects ignore
    // it.
    const Vector2 point = ScreenPoint(pos);
    if (effectID == eEffectID::JUMPUPEFFECTID || effectID == eEffectID::JUMPDOWNEFFECTID) {
        CommonHelper::ShowJumpEffect(effectID == eEffectID::JUMPUPEFFECTID, point, scale);
    } else if (effectID == eEffectID::MARKID) {
        CommonHelper::ShowMarkEffect(point);
    } else {
        ShowNamedEffect(effectID, point);
    }
}

void BattleManager::LightningEffect(int sourceID, int targetID) {
    TellBuilder(&SceneBuilder::OnLightningEffectEvent, sourceID, targetID);
}

void BattleManager::FallGroundEffect(int id) {
    if (const BattleObj* view = BattleData::Instance().GetBattleObjByID(id)) {
        // Shows the jump-down effect at scale 1, placed where the view now stands on the screen.
        CommonHelper::ShowJumpEffect(false, view->ScreenPosition(), 1);
    }
}

void BattleManager::OnDoShake(float ratio) {
    if (const auto camera = Camera::Main(); camera && Self()) {
        // The one ratio sets two values of the shake: 0.5 passes 0.5 and a vector made from 0.05,
        // so a larger ratio raises both. Without a main camera or an own player there is no shake.
        Tween::Shake(camera->GetNode(), ratio, Vector2(ratio / 10), kShakeVibrato,
                     kShakeRandomness);
    }
}

void BattleManager::Transmit(const Vector3& pos, float /*speed*/) {
    Debuger::Log("-----Transmit-----");
    // The call names no entity, because only the own player is moved this way.
    if (Self()) {
        Self()->TransmitAction(pos);
    }
}

void BattleManager::OnFallIntoPit(int id) {
    // The id is checked as well as the view, so another player's fall does not move the own one.
    if (id == GamePlayer::PlayerID() && Self()) {
        Self()->OnFallIntoPit();
    }
}

void BattleManager::RevivePlayer(int id) {
    // Only counts the own player's revivals during the guide; no view is changed here.
    if (id == GamePlayer::PlayerID() && CommonDefine::IsGuideMode) {
        ++GuideManager::Instance().m_iReviveCount;
    }
}

void BattleManager::NotifyPlayerEmoji(int uid, const std::string& mojiId) {
    const auto& players = BattleData::Instance().m_DicPlayer;
    // An account can be listed while its handle is empty, so both are tested. The uid is an
    // account and not an entity id, hence the search in m_DicPlayer and not through TellView.
    if (const auto found = players.find(uid); found != players.end() && found->second) {
        found->second->SetEmojiSp(mojiId);
    }
}

void BattleManager::ShowBufferTime(eBufferResID buffer, int level, float seconds) {
    // The event takes the seconds before the level, the reverse of this method's parameters.
    SendLogicEvent(LogicEventType::ShowBufferTime, {buffer, seconds, level});
}

void BattleManager::AddPotion(int id, int templateID) {
    ChangeBelongings(id, eSceneEventType::AddPotion, templateID);
}

void BattleManager::DeletePotion(int id, int templateID) {
    ChangeBelongings(id, eSceneEventType::DeletePotion, templateID);
}

void BattleManager::AddRelic(int id, int templateID, int level) {
    // The only one of these six calls that passes a level of its own; the others, DeleteRelic
    // included, send 1.
    ChangeBelongings(id, eSceneEventType::AddRelic, templateID, level);
}

void BattleManager::DeleteRelic(int id, int templateID) {
    ChangeBelongings(id, eSceneEventType::DeleteRelic, templateID);
}

void BattleManager::AddCurse(int id, int templateID) {
    ChangeBelongings(id, eSceneEventType::AddCurse, templateID);
}

void BattleManager::DeleteCurse(int id, int templateID) {
    ChangeBelongings(id, eSceneEventType::DeleteCurse, templateID);
}

}  // namespace lodestep
