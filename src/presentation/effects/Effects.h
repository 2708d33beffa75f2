// Flashes and outlines on the sprites of view objects, and the pooled one-off effects.
#pragma once

#include <string_view>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

namespace lodestep {

class BattleObj;
class Node;
class SpriteRenderer;

namespace CommonHelper {

// Flashes in `color`, or white when that is not opaque. Without a sprite these two use the view's.
void BeHitEffect(BattleObj& obj, Handle<SpriteRenderer> sprite = nullptr,
                 const Color& color = colors::kClear);
// The red outline before a monster strikes.
void WarningAttack(BattleObj& obj, Handle<SpriteRenderer> sprite = nullptr);
// The yellow outline of what the player can interact with.
void TipOutLine(Handle<SpriteRenderer> sprite, bool bIsShow);

// Positions are on the screen. A missing template shows nothing.
void ShowJumpEffect(bool bUp, Vector2 vecPos, float sScale);
void ShowMarkEffect(Vector2 vec);
// The template `name`, pooled under `id` again after `time` seconds.
Handle<Node> ShowEffect(int id, Vector2 vec, std::string_view name, float time);
// Links two views for a moment, and electrifies both.
void ShowLightningEffect(BattleObj& source, BattleObj& target);

}  // namespace CommonHelper

}  // namespace lodestep
