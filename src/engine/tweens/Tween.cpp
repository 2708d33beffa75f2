/*
 * Keeps the tweens of the current World in one deque and steps them on its m_OnAnimate event. The
 * functions that make a tween all end in Start, which appends an entry and returns it so that
 * options can be chained. Advance then adds the frame's time, eases the progress and calls the
 * step. A tween counts as over once its m_Target names no living object, whether it finished, was
 * killed or lost that object. Such entries keep their place until the end of AdvanceAll, so loops
 * by index hold while callbacks run.
 */
#include "engine/tweens/Tween.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <random>

#include "engine/objects/World.h"

namespace lodestep {
namespace {

// Each curve maps 0 to 0 and 1 to 1; halfway, InCubic gives 0.125 and OutQuad 0.75.
float Apply(Ease ease, float t) {
    switch (ease) {
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::Linear:
            break;
    }
    return t;
}

// The offsets that a shake passes through, from rest to rest.
std::vector<Vector2> ShakePath(float duration, Vector2 strength, int vibrato, float randomness) {
    constexpr int kFewestLegs = 2;
    constexpr int kMostLegs = 1000;
    static std::minstd_rand random;
    std::uniform_real_distribution<float> spread(-1.0f, 1.0f);

    // A duration of 0.5 with a vibrato of 20 gives 10 legs, so 11 points. Fewer than two legs
    // would leave no point away from rest.
    const int legs = Clamp(TruncateToInt(vibrato * duration), kFewestLegs, kMostLegs);
    std::vector<Vector2> path(legs + 1, Vector2(0.0f));
    float degrees = spread(random) * 180.0f;
    for (int i = 1; i < legs; ++i) {
        // Of 10 legs, point 1 has full strength, point 2 has 0.9 and point 9 has 0.2; the first
        // and last keep their zero.
        const float fade = 1.0f - static_cast<float>(i - 1) / legs;
        path[i] = Rotated({fade, 0.0f}, degrees) * strength;
        degrees += 180.0f + spread(random) * randomness;
    }
    return path;
}

}  // namespace

// It sits on the World's shelf, and so ends with the World.
class TweenRunner : public Component {
public:
    TweenRunner() {
        World::Current().m_OnAnimate.AddListener(*this, [this] { AdvanceAll(); });
    }

    static std::deque<Tween>& Tweens() {
        return World::Current().Shelf().GetOrAddComponent<TweenRunner>().m_Tweens;
    }

private:
    void AdvanceAll() {
        // Those that callbacks start begin in the next frame.
        for (size_t i = 0, count = m_Tweens.size(); i < count; ++i) {
            m_Tweens[i].Advance(Time::DeltaTime());
        }
        // Only after the loop, as erasing within it would shift the indices and move a tween whose
        // callback is running.
        std::erase_if(m_Tweens, [](const Tween& tween) { return !tween.m_Target.IsAlive(); });
    }

    // A deque, so that a tween stays in place while its callback starts others.
    std::deque<Tween> m_Tweens;
};

Tween& Tween::Start(const Object& target, float duration, Step step) {
    Tween& tween = TweenRunner::Tweens().emplace_back();
    tween.m_Target = target.ObjectId();
    tween.m_TargetType = &typeid(target);
    tween.m_Duration = duration;
    tween.m_Step = std::move(step);
    return tween;
}

Tween& Tween::Move(Node& node, const Vector3& position, float duration) {
    return To(
        node, [&node] { return node.Position(); },
        [&node](const Vector3& p) { node.SetPosition(p); }, position, duration);
}

Tween& Tween::MoveY(Node& node, float y, float duration) {
    const auto set = [&node](float value) {
        // Read afresh at each step, so that x and z may be changed by others meanwhile.
        const Vector3 p = node.Position();
        node.SetPosition({p.x, value, p.z});
    };
    return To(
        node, [&node] { return node.Position().y; }, set, y, duration);
}

Tween& Tween::LocalMoveY(Node& node, float y, float duration) {
    const auto set = [&node](float value) {
        const Vector3 p = node.LocalPosition();
        node.SetLocalPosition({p.x, value, p.z});
    };
    return To(
        node, [&node] { return node.LocalPosition().y; }, set, y, duration);
}

Tween& Tween::Scale(Node& node, const Vector3& scale, float duration) {
    return To(
        node, [&node] { return node.LocalScale(); },
        [&node](const Vector3& s) { node.SetLocalScale(s); }, scale, duration);
}

Tween& Tween::Jump(Node& node, const Vector3& position, float height, int count, float duration) {
    return Start(node, duration, [=, &node, from = std::optional<Vector3>()](float t) mutable {
        // Set at the first step, so a delayed jump leaves from where the node is by then.
        from = from.value_or(node.Position());
        // With a count of 2, t = 0.25 gives arc 0.5 and the full height; at t = 0.5 arc is 0 again
        // and the node is back on the straight line.
        const float arc = std::fmod(t * count, 1.0f);
        const float lift = 4.0f * height * arc * (1.0f - arc);
        node.SetPosition(t == 1.0f ? position : Lerp(*from, position, t) + Vector3(0, lift, 0));
    });
}

Tween& Tween::Shake(Node& node, float duration, Vector2 strength, int vibrato, float randomness) {
    // It adds and takes back its own offset, so that overlapping shakes also end at the start.
    auto step = [&node, path = ShakePath(duration, strength, vibrato, randomness),
                 applied = Vector2(0.0f)](float progress) mutable {
        const float place = progress * static_cast<float>(path.size() - 1);
        // At progress 1 the place is the last index; the limit picks the final leg, so that leg +
        // 1 stays inside the path.
        const size_t leg = std::min(static_cast<size_t>(place), path.size() - 2);
        const Vector2 offset = Lerp(path[leg], path[leg + 1], place - static_cast<float>(leg));
        node.SetAnchoredPosition(node.AnchoredPosition() + offset - applied);
        applied = offset;
    };
    return Start(node, duration, std::move(step));
}

void Tween::Kill(const Object& target) {
    for (Tween& tween : TweenRunner::Tweens()) {
        if (tween.m_Target == target.ObjectId()) {
            // Marked rather than erased, since a callback may call this while AdvanceAll or
            // Complete is looping.
            tween.m_Target = {};
        }
    }
}

void Tween::Complete(const Object& target) {
    const Object::Id id = target.ObjectId();
    std::deque<Tween>& tweens = TweenRunner::Tweens();
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (tweens[i].m_Target == id) {
            // Infinity also outweighs a delay still to run, so the step gets exactly 1.
            tweens[i].Advance(std::numeric_limits<float>::infinity());
        }
    }
}

Tween& Tween::Delay(float seconds) {
    m_Elapsed = -seconds;
    return *this;
}

Tween& Tween::Eased(Ease ease) {
    m_Ease = ease;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    m_OnComplete = std::move(callback);
    return *this;
}

void Tween::Advance(float seconds) {
    m_Elapsed += seconds;
    if (!m_Target.IsAlive() || m_Elapsed < 0.0f) {
        return;
    }
    const bool goesOn = m_Elapsed < m_Duration;
    if (!goesOn) {
        // Cleared before the step and callback run, so a callback that completes the same target
        // does not run this tween again.
        m_Target = {};
    }
    Guarded(*m_TargetType, [&] {
        m_Step(goesOn ? Apply(m_Ease, m_Elapsed / m_Duration) : 1.0f);
        if (!goesOn && m_OnComplete) {
            m_OnComplete();
        }
    });
}

}  // namespace lodestep
