// The object ids that the town makes for itself. They share the view's registry with the 16-bit
// player ids, so each kind has a range of its own beyond those.
#pragma once

namespace lodestep::TownIds {

inline constexpr int kPetOffset = 100000;  // plus the owner's id
inline constexpr int kFirstBird = 200002;
inline constexpr int kCloudBase = 300000;  // clouds go round and round their range
inline constexpr int kCloudCount = 10000;
inline constexpr int kFirstBoomerang = 400002;  // each throw takes the next

}  // namespace lodestep::TownIds
