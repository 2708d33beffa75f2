// What every view needs: children by path, sprites from atlases, texts, greying and fades.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "core/Value.h"
#include "engine/objects/Node.h"

namespace lodestep {

class Graphic;
class Image;
class SpriteRenderer;
class Text;

namespace UIHelper {

// A miss is a warning and an empty handle; an empty parent gives one silently.
Handle<Node> GetChild(Handle<Node> parent, std::string_view childPath);

void ReportMissingComponent(std::string_view childPath, const std::type_info& component);

template <class T>
Handle<T> GetChild(Handle<Node> parent, std::string_view childPath) {
    const Handle<Node> child = GetChild(parent, childPath);
    const Handle<T> component = child ? child->GetComponent<T>() : nullptr;
    if (child && !component) {
        ReportMissingComponent(childPath, typeid(T));
    }
    return component;
}

// A copy as the last sibling of the original, in the same place.
Handle<Node> CloneTemplate(Handle<Node> original);

// False, and nothing changes, when the target, the atlas or the sprite is missing; a name that the
// atlas lacks is a warning.
bool SetImage(Handle<Image> image, std::string_view atlas, std::string_view spriteName);
bool SetSprite(Handle<SpriteRenderer> sprite, std::string_view atlas, std::string_view spriteName);
// As SetImage, without the warning, for a picture that may be in one atlas or another.
bool TrySetImage(Handle<Image> image, std::string_view atlas, std::string_view spriteName);
// From "Atlas_Icon", "Item" or "Head".
bool SetIcon(Handle<Image> image, std::string_view spriteName);
// From "Point_Icon", "Item" or "Atlas_Icon"; a name that none has is a warning.
void SetSprite(Handle<SpriteRenderer> sprite, std::string_view name);

// Greys, or restores, every image of a tree.
void UseGreyToImage(Handle<Node> tran, bool bUse);

// The language table's text for a key (or the key itself), with {0}, {1}... filled from `args`.
std::string GetLanguageText(std::string_view language, const Args& args = {});
// Says how long ago the server time `offTime` was.
void ShowStateByOffTime(int offTime, Handle<Text> label);
// "01:02:05"
std::string GetTimeWithInGame(int time);

}  // namespace UIHelper

// The common helpers that need widgets or the language table; the rest are in core/CommonHelper.h.
namespace CommonHelper {

std::string GetTimeDayAndHoursAndMinutes(int64_t time);
std::string GetTimeDayAndHours(int64_t time);

void ImageGrey(Handle<Node> obj, bool isGrey);

// Fades from `startA` down to `endA` over `time` seconds; with `bRepeat`, down and back up within
// that time. The fade ends with the graphic.
void ChangeImageAlpha(Handle<Graphic> img, float time, bool bRepeat, float startA, float endA);
void ChangeTextAlpha(Handle<Graphic> txt, float time, bool bRepeat, float startA, float endA);

}  // namespace CommonHelper
}  // namespace lodestep
