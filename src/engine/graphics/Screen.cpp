/*
 * Maps positions between the window and the fixed-size picture, and picks the density for
 * rasterising. SetWindow stores the window size that FromWindow and ToWindow work from, and
 * signals when the density changes.
 */
#include "engine/graphics/Screen.h"

#include <algorithm>

namespace lodestep {
namespace {

constexpr float kDensityStep = 0.5f;
constexpr float kHighestDensity = 3.0f;
// Art enlarged by this little still looks sharp.
constexpr float kDensityTolerance = 0.05f;

Vector2 g_WindowSize = Screen::Size();
float g_Density = 1.0f;

}  // namespace

// The smaller ratio wins: a window of 1334 by 900 gives scale 1 and margins of 75 above and below.
Rect Screen::FitInto(Vector2 windowSize) {
    const Vector2 size = Size() * std::min(windowSize.x / kWidth, windowSize.y / kHeight);
    const Vector2 margin = (windowSize - size) / 2.0f;
    return {margin.x, margin.y, size.x, size.y};
}

Vector2 Screen::FromWindow(Vector2 position) {
    const Rect picture = FitInto(g_WindowSize);
    const Vector2 fromTop = (position - picture.Min()) * (kWidth / picture.width);
    return {fromTop.x, kHeight - fromTop.y};
}

Vector2 Screen::ToWindow(Vector2 position) {
    const Rect picture = FitInto(g_WindowSize);
    return picture.Min() + Vector2(position.x, kHeight - position.y) * (picture.width / kWidth);
}

Vector2 Screen::WindowSize() {
    return g_WindowSize;
}

float Screen::Density() {
    return g_Density;
}

Signal<>& Screen::OnDensityChanged() {
    static Signal<> signal;
    return signal;
}

void Screen::SetWindow(Vector2 size, Vector2 sizeInPixels) {
    // At least 1 each way, so that FromWindow does not divide by a picture width of 0.
    g_WindowSize = {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
    const float scale = FitInto(sizeInPixels).width / kWidth;
    // Rounds up to a half step: scale 1.2 gives 3 steps and density 1.5, while 1.04 stays at 1.
    const float steps = std::ceil((scale - kDensityTolerance) / kDensityStep);
    const float density = Clamp(steps * kDensityStep, 1.0f, kHighestDensity);
    if (density != g_Density) {
        // Stored before the signal, so that listeners calling Density() get the new value.
        g_Density = density;
        OnDensityChanged().Invoke();
    }
}

}  // namespace lodestep
