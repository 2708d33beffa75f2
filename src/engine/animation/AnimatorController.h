// The states and clips that any number of animators share. docs/graphics.md describes its XML.
#pragma once

#include <memory>
#include <optional>

#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/Clip.h"

namespace lodestep {

struct AnimatorTransition {
    size_t target = 0;
    Condition condition;
    // Waits for the end of the clip.
    bool atEnd = false;
};

struct AnimatorState {
    struct Choice {
        Condition condition;
        Clip clip;
    };

    std::string name;
    // The last is played when the condition of no other holds.
    std::vector<Choice> clips;
    std::vector<AnimatorTransition> transitions;
    // A transition from any state starts it over while it plays.
    bool restarts = true;
    bool notifiesExit = false;

    const Clip& ClipFor(std::span<const AnimatorParameter> parameters) const;
};

// Adapts every clip while its condition holds.
struct AnimatorVariant {
    Condition condition;
    std::string suffix;
    std::optional<bool> mirror;
    float turn = 0.0f;
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    // Never empty.
    std::vector<AnimatorState> states;
    size_t defaultState = 0;
    std::vector<AnimatorTransition> fromAnyState;
    std::vector<AnimatorVariant> variants;
    // Shown where a clip names no sprite.
    std::optional<SpriteChoice> restSprite;

    // Faults are logged. These give null when nothing usable is left.
    static std::shared_ptr<const AnimatorController> Read(XmlElement element);
    static std::shared_ptr<const AnimatorController> Load(std::string_view path);
};

bool ParseField(std::string_view path, std::shared_ptr<const AnimatorController>& controller);

}  // namespace lodestep
