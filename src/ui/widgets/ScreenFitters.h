// Components that adapt a node to the screen it is shown on.
#pragma once

#include <vector>

#include "engine/objects/Node.h"

namespace lodestep {

// Gives an effect inside the interface its place in the drawing order, and the screen's width.
class UIRenderQueue final : public Component {
public:
    bool runOnlyOnce = false;
    // Whether the queue is set on the renderer's own material rather than the shared one.
    bool isInstanceMat = false;
    int renderQueue = 0;
    int sortOrder = 0;
    bool fixUISizeAnchor = true;

    void DescribeFields(Fields& fields) override;
    void OnEnable() override;
    void LateUpdate() override { ApplyQueue(); }
    void OnDestroy() override;

private:
    void ApplyQueue();
};

// Scales its node by how much wider than 4:3 the screen is.
class UIScaleUtils final : public Component {
public:
    static constexpr float BASE_SCREEN_WIDTH = 1024.0f;
    static constexpr float BASE_SCREEN_HEIGHT = 768.0f;

    void Update() override;
};

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight };

// Shifts the elements on the notch's side of the screen away from it.
class NotchFit final : public Component {
public:
    // For a platform with a notch to keep up to date. With a zero offset nothing moves.
    static inline Vector2 notchFitOffset{0.0f};
    static inline ScreenOrientation screenOrientation = ScreenOrientation::LandscapeLeft;
    // Set once any NotchFit has looked at the screen.
    static inline bool isInitialized = false;

    static Vector2 NotchFitOffset() { return notchFitOffset; }

    void DescribeFields(Fields& fields) override;
    void Update() override { SetNotchFit(); }
    void SetNotchFit();

private:
    std::vector<Handle<Node>> leftElements;
    std::vector<Handle<Node>> rightElements;
    ScreenOrientation curScreenOrientation = ScreenOrientation::Portrait;
};

// Marks a node in a template; it has no behaviour.
class SafeArea final : public Component {};

}  // namespace lodestep
