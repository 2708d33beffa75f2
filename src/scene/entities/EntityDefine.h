// The enumerations that entities share: their kinds, sides and the table rows with special rules.
#pragma once

#include <cstdint>

namespace lodestep {

// The class of an entity, one bit each, so that a family of classes is a mask.
enum class eEntityKind : uint16_t {
    Role = 1 << 0,
    OtherRole = 1 << 1,
    Monster = 1 << 2,
    Pet = 1 << 3,
    OtherPet = 1 << 4,
    Bullet = 1 << 5,
    Geology = 1 << 6,
    SceneObject = 1 << 7,
    Item = 1 << 8,
    Chest = 1 << 9,

    AnyPlayer = Role | OtherRole,
    AnyPet = Pet | OtherPet,
    Any = 0xFFFF,
};

// The table id behind one of the named rows below.
template <class Enum>
constexpr int RowID(Enum row) {
    return static_cast<int>(row);
}

enum class eFightGroup { Neutral, Role, Monster, Bomb, Item, Chest };

enum class eBeHitType { None, Back, Fly, Stun, Startle };

// What a role can do. Common2 and Common3 are the second and third blows of the combo.
enum class eCharacterSkill { Common = 1, Bumerang, Bomb, Common2, Common3, Roll, Jump };

// Bonuses of a player, in per cent.
enum class eSpecialAttrID {
    ComAtkRange = 14,
    ThrowAtkRange = 15,
    BombAtkRange = 16,
    ThrowSpeedRatio = 18,
    AtkSpeedRatio = 20,
    GoodsPriceRatio = 27,
};

constexpr float BonusFactor(int percent) {
    return 1 + static_cast<float>(percent) * 0.01f;
}

enum class eRelicID {
    PlumberBoots = 1014,
    BombEnergy = 1025,
    BombDrain = 1047,
    BombFire = 1048,
    Brilliance = 1056,
};

enum class ePetID { Bat = 2001, Worm = 2002 };

enum class eGeologyID { Oil = 7001, Fire = 7002, Ink = 7032 };

enum class eMonsterID {
    WhiteWorm = 1001,
    Scorpion = 1002,
    Snake = 1003,
    Worm = 1004,
    Bat = 1005,
    Chest = 1006,
    EliteLurker = 1007,
    SlimeWater = 1008,
    SlimeOil = 1009,
    SlimeFire = 1010,
    Lurker = 1011,
    Anubis = 1012,
    Bomb = 1014,
    Pharaoh = 1016,
    GuideWhiteWorm = 1017,
    GuideSnake = 1018,
    GuideWorm = 1019,
    GiodeSlimeWater = 1020,
    BubbleFish = 1021,
    StarFish = 1022,
    GuardFish = 1023,
    ArcherFish = 1024,
    EliteFish = 1025,
    Ghost = 1026,
    Turtle = 1027,
    SeaUrchin = 1028,
    Crab = 1029,
    Lobster = 1030,
    Octopus = 1031,
    BubbleFish2 = 1032,
    Jelly = 1033,
    Slithice = 1034,
    SunWorm = 1035,
    Mummy = 1036,
    MummyCat = 1037,
    BombEnergy = 1038,
    BombDrain = 1039,
    BombFire = 1040,
    Butterfly = 1041,
    Chameleon = 1042,
    RedMushroom = 1043,
    Mushroom = 1044,
    Spide = 1045,
    Elf = 1046,
    GrayWolf = 1047,
    WhiteWolf = 1048,
    Sapling = 1049,
    StoneMan = 1050,
    Chimpanzee = 1051,
    KingBear = 1052,
    KingRedBear = 1053,
    LobbyBird = 1054,
    Shell = 1055,
    WaterElf = 1056,
};

}  // namespace lodestep
