// The rows of the bullet table that the code names.
#pragma once

namespace lodestep::eBulletID {

inline constexpr int Boomerang = 3001;
inline constexpr int Thorn = 3004;
inline constexpr int Flame = 3005;
inline constexpr int FlameBall = 3006;
inline constexpr int Tornado = 3007;
inline constexpr int Bubble = 3010;
inline constexpr int Stone = 3016;

}  // namespace lodestep::eBulletID
