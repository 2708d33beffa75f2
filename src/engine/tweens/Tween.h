// Changes a value over time. A tween ends with its target, and several may share one.
//
//     Tween::Move(node, goal, 0.5f).Delay(1).Eased(Ease::InCubic).OnComplete([] { ... });
#pragma once

#include <functional>
#include <optional>

#include "engine/objects/Node.h"

namespace lodestep {

enum class Ease { Linear, InCubic, OutQuad };

class Tween {
public:
    // Called each frame with the eased progress, and last with exactly 1.
    using Step = std::function<void(float progress)>;

    // The reference that each of these returns is for setting options at once; do not keep it.
    static Tween& Start(const Object& target, float duration, Step step);

    // From what `get` gives when the delay is over.
    template <typename Get, typename Set, typename T>
    static Tween& To(const Object& target, Get get, Set set, T goal, float duration) {
        return Start(target, duration, [=, from = std::optional<T>()](float progress) mutable {
            if (!from) {
                from = get();
            }
            set(progress == 1.0f ? goal : Lerp(*from, goal, progress));
        });
    }

    // Of anything with GetColor and SetColor.
    template <typename Coloured>
    static Tween& Fade(Coloured& target, float alpha, float duration) {
        return To(
            target, [&target] { return target.GetColor().a; },
            [&target](float a) { target.SetColor(target.GetColor().WithAlpha(a)); }, alpha,
            duration);
    }

    static Tween& Move(Node& node, const Vector3& position, float duration);
    static Tween& MoveY(Node& node, float y, float duration);
    static Tween& LocalMoveY(Node& node, float y, float duration);
    static Tween& Scale(Node& node, const Vector3& scale, float duration);
    // To a world position, in `count` arcs of the given height.
    static Tween& Jump(Node& node, const Vector3& position, float height, int count,
                       float duration);
    // Jolts the local position `vibrato` times a second, each time roughly back across the centre
    // (give or take `randomness` degrees), fading out and ending where it began.
    static Tween& Shake(Node& node, float duration, Vector2 strength, int vibrato,
                        float randomness);

    // Leaves the target's tweens where they are.
    static void Kill(const Object& target);
    // Takes the target's tweens to their ends now, callbacks included.
    static void Complete(const Object& target);

    Tween& Delay(float seconds);
    Tween& Eased(Ease ease);
    Tween& OnComplete(std::function<void()> callback);

private:
    friend class TweenRunner;

    void Advance(float seconds);

    // Reset when the tween is over.
    Object::Id m_Target;
    const std::type_info* m_TargetType = nullptr;
    Step m_Step;
    std::function<void()> m_OnComplete;
    Ease m_Ease = Ease::Linear;
    float m_Duration = 0.0f;
    // Negative while delayed.
    float m_Elapsed = 0.0f;
};

}  // namespace lodestep
