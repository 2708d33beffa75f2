/*
 * Maps a monster's template to the logic that thinks for it, and feeds that logic with frame time.
 * The switch below chooses the class, rhythm and way of moving; Restart builds the logic when the
 * template changes and binds it to the monster and its row, and Update then drives it. Restart
 * must come before the first Update, since there is no logic until then.
 */
#include "scene/entities/ai/AIComponent.h"

#include "content/tables/battle/MonsterDesc.h"
#include "scene/entities/ai/BossAILogic.h"
#include "scene/entities/ai/SpecialAILogics.h"
#include "scene/entities/monsters/GameXMonster.h"

namespace lodestep {

namespace {

// Rhythm is not deduced from the argument, so a braced list fills whichever Rhythm the named Logic
// has: three numbers for CCommonAILogic, two for CBossAILogic.
template <class Logic>
std::unique_ptr<CBaseAILogic> Make(typename Logic::Rhythm rhythm,
                                   eMonsterMoveType moveType = eMonsterMoveType::Walk) {
    return std::make_unique<Logic>(rhythm, moveType);
}

// The rhythms are {moves, idles before moving, idles before attacking}; a boss's {idles, moves}.
std::unique_ptr<CBaseAILogic> MakeLogic(eMonsterID species) {
    using enum eMonsterID;
    switch (species) {
        case WhiteWorm:
        case GuideWhiteWorm:
            // Four counted moves to a phase, after three idles. The last number has no effect
            // here, as CCommonAILogic itself casts without waiting.
            return Make<CCommonAILogic>({4, 3, 1});
        case Scorpion:
            return Make<CCommonAILogic>({3, 2, 1});
        case Snake:
        case GuideSnake:
        case GuardFish:
        case EliteFish:
        case Mummy:
        case MummyCat:
        case GrayWolf:
        case WhiteWolf:
        case StoneMan:
        case Chimpanzee:
            return Make<CCommonAILogic>({4, 2, 1});
        case Worm:
        case GuideWorm:
        case BubbleFish:
            return Make<CCommonAILogic>({2, 4, 2}, eMonsterMoveType::Fly);
        case Bat:
            return Make<CCommonAILogic>({2, 3, 0}, eMonsterMoveType::Fly);
        case Bomb:
        case BombEnergy:
        case BombDrain:
        case BombFire:
        case StarFish:
        case SeaUrchin:
        case BubbleFish2:
            // With a maximum of 0 the first counted move already ends the phase, since 1 >= 0; a
            // monster with speed thus alternates one idle and one move.
            return Make<CCommonAILogic>({0, 1, 0});
        case Crab:
        case Lobster:
        case Chameleon:
            return Make<CCommonAILogic>({4, 2, 0});
        case Octopus:
            return Make<CCommonAILogic>({3, 1, 0});
        case Jelly:
            return Make<CCommonAILogic>({4, 4, 4});
        case Spide:
            return Make<CCommonAILogic>({2, 2, 1});
        case Chest:
            return Make<CChestAILogic>({4, 2, 1});
        case EliteLurker:
        case Lurker:
            return Make<CLurkerAILogic>({4, 2, 1});
        case SlimeWater:
        case SlimeOil:
        case SlimeFire:
        case GiodeSlimeWater:
        case RedMushroom:
        case Mushroom:
            return Make<CSlimeAILogic>({4, 2, 1}, eMonsterMoveType::Jump);
        case Anubis:
            return Make<CAnubisAILogic>({4, 2, 1});
        case ArcherFish:
            return Make<CShooterAILogic>({4, 2, 2});
        case Turtle:
            return Make<CShooterAILogic>({4, 2, 1});
        case SunWorm:
            return Make<CShooterAILogic>({2, 4, 2}, eMonsterMoveType::Fly);
        case Ghost:
            return Make<CGhostAILogic>({4, 2, 2});
        case Butterfly:
            return Make<CButterflyAILogic>({4, 2, 2});
        case Elf:
            return Make<CElfAILogic>({4, 2, 2});
        case WaterElf:
            return Make<CWaterElfAILogic>({4, 2, 1});
        case Sapling:
            return Make<CSaplingAILogic>({4, 2, 1});
        case Shell:
            return Make<CShellAILogic>({4, 2, 1});
        case Pharaoh:
        case KingBear:
        case KingRedBear:
            return Make<CBossAILogic>({2, 4});
        case Slithice:
            return Make<CSlithiceAILogic>({2, 3});
        default:
            return Make<CCommonAILogic>({4, 3, 2});
    }
}

}  // namespace

CAIComponent::CAIComponent() : CGameComponent(eComponentID::AI) {}

// Defined here, where the full type of CBaseAILogic is known, because unique_ptr needs it to
// delete the logic.
CAIComponent::~CAIComponent() = default;

void CAIComponent::Restart(const MonsterDesc& row) {
    if (!m_stAILogic || m_iTemplateID != row.m_id) {
        m_stAILogic = MakeLogic(static_cast<eMonsterID>(row.m_id));
        m_iTemplateID = row.m_id;
    }
    // The logic keeps the address of the row, so the row must outlive its use. As gives null for
    // anything but a monster, so the component must sit on one.
    m_stAILogic->Initialize(*m_stEntity->As<CGameXMonster>(), row);
}

void CAIComponent::Update(float fDeltaTime) {
    m_stAILogic->Update(fDeltaTime);
}

}  // namespace lodestep
