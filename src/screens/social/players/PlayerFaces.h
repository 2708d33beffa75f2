// How the social screens show another player: the head from the character's row, the level, the
// name drawn exactly as the player wrote it, and the card that a head opens.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Handle.h"

namespace lodestep {

class Image;
class Text;

namespace PlayerFaces {

inline constexpr int kFriend = 1;
inline constexpr int kStranger = 2;

// The row's head sprite from atlas "Head", when the character has a row and the image does not
// show it already.
void ShowHead(Handle<Image> head, int templateId);
// "Lv.12"
std::string LevelText(int level);
// Whatever markup, length or bytes the text holds.
void ShowLiteral(Handle<Text> label, std::string_view text);
// Opens the player card. `relation` is kFriend or kStranger.
void OpenBrief(int relation, Handle<Image> head, Handle<Text> name, int level, int uin);

}  // namespace PlayerFaces
}  // namespace lodestep
