// The ear that positional sounds are measured from, and the master volume.
#pragma once

#include "engine/objects/Component.h"

namespace lodestep {

class AudioListener : public Component {
public:
    // The one enabled last. Without any, every sound plays as if it were close by.
    static Handle<AudioListener> Current() { return s_Current; }

    // From 0 to 1.
    static float Volume() { return s_Volume; }
    static void SetVolume(float volume) { s_Volume = volume; }

    void OnEnable() override { s_Current = this; }
    void OnDisable() override {
        if (s_Current.Get() == this) {
            s_Current = nullptr;
        }
    }

private:
    static inline Handle<AudioListener> s_Current;
    static inline float s_Volume = 1.0f;
};

}  // namespace lodestep
