// One value of a clip over time.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Math.h"

namespace lodestep {

// The way from the key before.
enum class KeyEase { Linear, Smooth, In, Out, Step };

float Eased(KeyEase ease, float progress);

struct ClipTiming {
    float length = 0.0f;
    bool loop = false;
    KeyEase ease = KeyEase::Linear;
};

template <typename T>
class Curve {
public:
    void Add(float time, T value, KeyEase ease) {
        m_Keys.insert(FirstAfter(time), {time, std::move(value), ease});
    }
    bool IsEmpty() const { return m_Keys.empty(); }
    const T& First() const { return m_Keys.front().m_Value; }

    // The value of the latest key; null before the first.
    const T* HeldAt(float time) const {
        const auto next = FirstAfter(time);
        return next == m_Keys.begin() ? nullptr : &std::prev(next)->m_Value;
    }

    // Starts from `rest`, unless there is a key at 0. A loop ends where it starts.
    T At(float time, const T& rest, const ClipTiming& timing) const {
        if (m_Keys.empty()) {
            return rest;
        }
        const auto next = FirstAfter(time);
        const Key from = next == m_Keys.begin() ? Key{0.0f, rest, timing.ease} : *std::prev(next);
        if (next != m_Keys.end()) {
            return Between(from, *next, time);
        }
        if (!timing.loop || timing.length <= from.m_Time) {
            return from.m_Value;
        }
        const T* start = HeldAt(0.0f);
        return Between(from, {timing.length, start ? *start : rest, timing.ease}, time);
    }

private:
    struct Key {
        float m_Time;
        T m_Value;
        KeyEase m_Ease;
    };

    auto FirstAfter(float time) const {
        return std::upper_bound(m_Keys.begin(), m_Keys.end(), time,
                                [](float t, const Key& key) { return t < key.m_Time; });
    }

    static T Between(const Key& from, const Key& to, float time) {
        const float progress = (time - from.m_Time) / (to.m_Time - from.m_Time);
        return Lerp(from.m_Value, to.m_Value, Eased(to.m_Ease, progress));
    }

    std::vector<Key> m_Keys;
};

}  // namespace lodestep
