// The codes that scene messages carry, and the ids that both ends of a run agree on.
#pragma once

namespace lodestep {

enum class eSceneType { Guide, Common, Elite, Chieftain };

enum class eRoomType {
    None,
    StartRoom,
    NextRoom,
    CommonRoom,
    RelicRoom,
    ShopRoom,
    HideRoom,
    AltarRoom,
    BossRoom
};

// The wall that a door is in. These are the face indices too.
enum class eDoorFace { None, Forward, Back, Left, Right };

enum class eDoorState { Opened, Closed, Locked, Hided, Destory, HalfHided, Tips, HalfOpened };

enum class eDamageType { HPRecover, Normal, Fire, Electric, Bomb, Poison, Crit };

enum class eStateDefine {
    IDLE,
    MOVE,
    JUMP,
    ATTACK,
    STARTLE,
    TRANSMIT,
    FALL_DOWN,
    FALL_INTO_PIT,
    DEATH,
    STUN,
    SLEEP,
    AWAKE,
    Roll,
    Navigation
};

// Chests and scene objects have states beyond those of a character.
inline constexpr auto kStateOpened = static_cast<eStateDefine>(101);
inline constexpr auto kStateBlocked = static_cast<eStateDefine>(102);

enum class eBufferResID {
    Fire = 1,
    Float,
    Poison,
    Bubble,
    Bind,
    ImmuneBomb,
    Jump,
    Brilliance,
    RageStone,
    Virgo,
    Fera,
    AddHP,
    AddAttackAndHP
};

// Plain integers, as the skill table names effects by number too.
namespace eEffectID {
inline constexpr int NEARHITEFFECTID = -1000;
inline constexpr int JUMPUPEFFECTID = -1001;
inline constexpr int JUMPDOWNEFFECTID = -1002;
inline constexpr int LIGHTNINGEFFECTID = -1003;
inline constexpr int MARKID = -1004;
inline constexpr int CURSESID = -1005;
inline constexpr int PLUMBERBOOTS = -1006;
inline constexpr int SMOKE = -1007;
inline constexpr int FARHITEFFECT = -1008;
inline constexpr int PICKUPEFFECT = -1009;
inline constexpr int ELECTRIFICEFFECT = -1010;
inline constexpr int REDBEARKINGJUMPDOWNEFFECT = -1011;
inline constexpr int TWISTEFFECT = -1012;
inline constexpr int POISONOUSFOG = -1013;
}  // namespace eEffectID

inline constexpr int kNoEntity = -1;
inline constexpr int kTutorialChapter = 0;

// Each player of a run makes object ids from a block of its own; a boomerang takes its thrower's
// id plus an offset.
inline constexpr int kClientIDBase = 20000;
inline constexpr int kClientIDBlock = 5000;
inline constexpr int kBoomerangIDOffset = 30000;

// Logs the type code at which the decoding of a batch had to stop.
void LogUnknownSceneType(int type);

}  // namespace lodestep
