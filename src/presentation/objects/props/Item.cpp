/*
 * Shows an item and, for some kinds, prompts the player to choose it. OnBind keeps the first
 * sprite and may add a star; Init puts the view back to its starting look, so one view can serve
 * again. The room count follows through SetItemNum: Init(false) enters the item, while death or
 * Init(true) takes it off. Update runs the blinking and the prompt each frame.
 */
#include "presentation/objects/props/Item.h"

#include "content/ResDef.h"
#include "content/tables/DataManager.h"
#include "content/tables/battle/BufferDesc.h"
#include "content/tables/goods/ItemDesc.h"
#include "core/CommonDefine.h"
#include "core/GameFlow.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/tweens/Tween.h"
#include "presentation/BattleData.h"
#include "presentation/effects/Effects.h"
#include "services/guide/GuideManager.h"

namespace lodestep {

namespace {

constexpr int kBombTemplate = 1;
constexpr float kDungeonReach = 0.2f;
constexpr float kTownReach = 0.25f;
constexpr float kTwinkleStep = 0.1f;  // alpha a frame

constexpr float kStarHeight = 0.1f;
constexpr float kStarsPerSecond = 2;
constexpr float kStarSpread = 0.2f;

bool IsInTown() {
    return GameFlow::Instance().IsGameState(GameStateId::GameMenu);
}

std::optional<RoomContent> CountedAs(const ItemDesc& row) {
    switch (row.m_type) {
        case eItemType::Potion:
            return RoomContent::Potion;
        case eItemType::Food:
            return RoomContent::Food;
        case eItemType::Relic:
            return RoomContent::Relic;
        case eItemType::Base:
            // Among base items only bombs and keys are counted, told apart by prop id. Gold and
            // curses fall to the default and are not counted.
            if (row.m_propId == "bomb") {
                return RoomContent::Bomb;
            }
            return row.m_propId == "key" ? std::optional(RoomContent::Key) : std::nullopt;
        default:
            return std::nullopt;
    }
}

// A relic is described by the first level of its buff.
const std::string& DescriptionOf(const ItemDesc& row) {
    if (row.m_type == eItemType::Relic) {
        const auto& buffs = DataManager::Instance().BufferContainer();
        // A relic whose m_strBuff is "Swift" looks up "Swift1"; if there is no such row, the
        // item's own text is used.
        if (const BufferDesc* buff = buffs.GetBufferDescByStrId(row.m_strBuff + "1")) {
            return buff->m_desc;
        }
    }
    return row.m_desc;
}

}  // namespace

void Item::OnBind() {
    m_spInitSprit = m_spRenderer ? m_spRenderer->GetSprite() : nullptr;
    TakeServerPosFromNode();
    const eItemType type = m_desc->m_type;
    // These three get no star. The type is read here, so m_desc must be set before binding.
    if (type == eItemType::Curse || type == eItemType::Gold || type == eItemType::Relic) {
        return;
    }
    m_star.Make("Star", RES_DEF::RESPATH_EFFECT, GetNode(), {0, kStarHeight, 0});
    if (const auto particles = ComponentOf<ParticleSystem>(m_star.GetNode())) {
        particles->SetEmissionRate(kStarsPerSecond);
        particles->SetShapeScale({kStarSpread, 0, kStarSpread});
    }
}

void Item::Init(bool bDelete) {
    BattleObj::Init(bDelete);
    m_bTwinkle = false;
    m_iPrice = kNoPrice;
    m_bIsGood = false;
    m_bExclusivity = false;
    m_flame.Show(false);
    // A tween left running would go on changing the view after the values below are set.
    Tween::Kill(GetNode());
    Tween::Kill(*m_objBody);
    if (m_spRenderer) {
        Tween::Kill(*m_spRenderer);
        m_spRenderer->SetSprite(m_spInitSprit);
    }
    // This comes before the early return, so an item put away leaves its room's count too.
    SetItemNum(bDelete ? -1 : 1);
    if (bDelete) {
        return;
    }
    m_objBody->SetLocalScale(Vector3(1));
    UpdateScale(1);
    if (CommonDefine::IsGuideMode && m_iTemplateID == kBombTemplate) {
        GuideManager::Instance().DropBomb();
    }
}

void Item::SetItemNum(int n) {
    if (n < 0) {
        // Death and a later Init(true) both end here, so Leave can run twice for one item.
        m_tally.Leave();
    } else if (const auto content = CountedAs(*m_desc)) {
        const bool isRelic = *content == RoomContent::Relic;
        m_tally.Enter(m_vecServerPos, isRelic ? eRoomType::RelicRoom : eRoomType::CommonRoom,
                      *content);
    }
}

void Item::UpateState(ActionState state, std::optional<StateArgs> /*args*/) {
    if (EnterState(state)) {
        SetTrigger(state);
    }
}

void Item::SetTrigger(ActionState state) {
    if (state != ActionState::Idle && state != ActionState::Death) {
        return;
    }
    SwitchTrigger(m_Animator, TriggerOf(state));
    ShowPart(m_objWeapon, false);
    if (state == ActionState::Death) {
        // In the tutorial the death of gold is reported as its pickup.
        if (CommonDefine::IsGuideMode && m_desc->m_type == eItemType::Gold) {
            GuideManager::Instance().PickupGold();
        }
        SetItemNum(-1);
    }
}

void Item::MovePostion(const Vector3& pos) {
    m_vecServerPos = pos;
    GetNode().SetPosition(ScreenPoint(pos));
}

void Item::BeHit(eDamageType damageType, int iDeltaHP) {
    CommonHelper::BeHitEffect(*this);
    BattleObj::BeHit(damageType, iDeltaHP);
}

void Item::AddOrDeleteBuffer(eBufferResID buffer, bool bAdd) {
    if (buffer != eBufferResID::Fire) {
        return;
    }
    if (bAdd) {
        m_flame.Make("Flame", RES_DEF::RESPATH_BUFFER, GetNode(), {0, m_fBodyHight, 0});
    }
    m_flame.Show(bAdd);
    m_flame.SetOrder(SortingOrder());
}

void Item::SortLayer() {
    // With a sorting order of 10 the star gets 11 and the flame 12; in town the shadow goes to 9.
    m_flame.SetOrder(SortingOrder() + 2);
    m_star.SetOrder(SortingOrder() + 1);
    if (IsInTown()) {
        SetSpriteOrder(m_spRendererShadow, SortingOrder() - 1);
    }
}

void Item::Update() {
    if (m_bTwinkle && m_spRenderer) {
        Twinkle();
    }
    if (IsSelectable() && (IsInTown() || BattleData::Instance().m_CurrentRoomInfo)) {
        // An item above the floor gets no prompt until its y is exactly 0.
        const bool isOnFloor = m_vecServerPos.y == 0;
        UpdatePrompt(isOnFloor && IsPlayerWithin(IsInTown() ? kTownReach : kDungeonReach));
    }
}

void Item::Twinkle() {
    const Color color = m_spRenderer->GetColor();
    const float alpha = color.a + (m_bReturn ? kTwinkleStep : -kTwinkleStep);
    m_spRenderer->SetColor(color.WithAlpha(Clamp01(alpha)));
    // Falling from 1 in steps of 0.1, alpha gets near 0 after ten frames and the direction turns;
    // it turns again near 1. The margins of 0.01 absorb rounding, since ten float steps need not
    // land exactly on 0 or 1.
    m_bReturn = m_bReturn ? alpha <= 0.99f : alpha < 0.01f;
}

bool Item::IsSelectable() const {
    // Goods and exclusive items are selectable whatever their type, so a key in a shop gets a
    // prompt and a loose one does not.
    return m_bIsGood || m_bExclusivity || m_desc->m_type == eItemType::Potion ||
           m_desc->m_type == eItemType::Relic;
}

Args Item::PromptArgs() {
    return {this,          m_desc->m_name, m_desc->m_type, DescriptionOf(*m_desc),
            m_desc->m_res, m_desc->m_text};
}

void Item::OnPromptChanged(bool isShown) {
    CommonHelper::TipOutLine(m_spRenderer, isShown);
}

}  // namespace lodestep
