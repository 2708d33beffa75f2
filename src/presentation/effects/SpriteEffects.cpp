/*
 * Animates sprites in two ways: one component pulses a sprite's alpha every frame, the other steps
 * through a list of pictures on a repeating timer.
 */
#include "presentation/effects/SpriteEffects.h"

#include "core/TimerManager.h"
#include "engine/objects/Node.h"
#include "engine/objects/Time.h"
#include "engine/rendering/SpriteRenderer.h"

namespace lodestep {

namespace {

constexpr float kFadePerSecond = 2;
constexpr float kFaintest = 0.05f;
constexpr float kBrightest = 0.95f;
constexpr float kFrameSeconds = 0.01f;

}  // namespace

void SpriteAlphaChange::Update() {
    const auto render = GetNode().GetComponent<SpriteRenderer>();
    if (!render) {
        return;
    }
    const float step = Time::DeltaTime() * kFadePerSecond;
    const float alpha = Clamp01(render->GetColor().a + (m_isFadingIn ? step : -step));
    render->SetColor(render->GetColor().WithAlpha(alpha));
    // The direction turns only beyond a threshold: fading in, a step from 0.94 to 0.97 passes 0.95
    // and starts the way down, which lasts until the alpha is below 0.05. Both thresholds lie
    // inside the clamped range, so even a very long frame reaches them.
    m_isFadingIn = m_isFadingIn ? alpha <= kBrightest : alpha < kFaintest;
}

void SpriteAniationManager::AddAnimation(Handle<SpriteRenderer> sprite,
                                         std::vector<SpritePtr> sprites,
                                         CommonVoidDelegate callBack) {
    // The timer's function reads a picture on its first run, so an empty list must not get that
    // far.
    if (sprites.empty()) {
        return;
    }
    // The function owns the pictures and its position in them, so they last as long as the timer
    // does.
    auto showNext = [sprite, sprites = std::move(sprites), callBack = std::move(callBack),
                     index = size_t{0}]() mutable {
        // The sprite may be destroyed while the timer still runs, so it is checked on each tick.
        if (sprite) {
            sprite->SetSprite(sprites[index]);
        }
        if (index + 1 < sprites.size()) {
            ++index;
        } else if (callBack) {
            callBack();
        }
    };
    TimerManager::Instance().AddTimerRepeat("--", kFrameSeconds, this, std::move(showNext));
}

}  // namespace lodestep
