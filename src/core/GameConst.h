// Constants shared by the dungeon and town simulations.
#pragma once

namespace lodestep::GameConst {

inline constexpr float GAME_GRAVITY_RATE = 4.0f;
inline constexpr float m_fTransmitSpeed = 0.7f;
inline constexpr float epsilon = 0.000001f;
inline constexpr float m_fWallHeight = 0.4f;

}  // namespace lodestep::GameConst
