#include "engine/widgets/controls/ScrollView.h"

#include <algorithm>

#include "engine/graphics/Batcher.h"
#include "engine/objects/Time.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetTree.h"
#include "engine/widgets/layout/Layout.h"

namespace lodestep {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;
// Offsets grow rightwards and downwards through the content, which moves the other way.
constexpr Vector2 kContentDirection{-1.0f, 1.0f};

constexpr float kWheelStep = 64.0f;
// The share of a fling's speed that is left after a second.
constexpr float kGlide = 0.05f;
constexpr float kSlowestGlide = 8.0f;
// The weight of the latest frame in the speed of a drag.
constexpr float kSpeedSmoothing = 0.4f;
// Content that overflows by less than this fits.
constexpr float kLeastRange = 0.5f;

constexpr float kBarThickness = 4.0f;
constexpr float kBarMargin = 2.0f;
constexpr float kShortestBar = 24.0f;

}  // namespace

void ScrollView::DescribeFields(Fields& fields) {
    fields("content", m_Content);
    fields("vertical", m_Vertical);
    fields("horizontal", m_Horizontal);
    fields("barColor", m_BarColor);
}

Handle<Node> ScrollView::Content() const {
    if (m_Content) {
        return m_Content;
    }
    const Handle<Node> viewport = GetNode().Find("Viewport");
    const Node& parent = viewport ? *viewport : GetNode();
    return parent.ChildCount() > 0 ? &parent.Child(0) : nullptr;
}

ScrollView::Travel ScrollView::CurrentTravel() const {
    const Handle<Node> content = Content();
    if (!content) {
        return {};
    }
    const Rect& window = content->Parent()->LocalRect();
    const Vector2 scale = content->LocalScale();
    const Vector2 size = content->Size() * scale;
    const Vector2 corner = Vector2(content->LocalPosition()) + content->LocalRect().Min() * scale;
    return {{window.x - corner.x, corner.y + size.y - window.Max().y},
            {std::max(size.x - window.width, 0.0f), std::max(size.y - window.height, 0.0f)}};
}

void ScrollView::MoveTo(int axis, float offset) {
    const Travel travel = CurrentTravel();
    Vector3 step{0.0f};
    step[axis] = Clamp(offset, 0.0f, travel.m_Range[axis]) - travel.m_Offset[axis];
    if (const Handle<Node> content = Content(); content && step[axis] != 0) {
        content->SetLocalPosition(content->LocalPosition() + step * kContentDirection[axis]);
    }
}

void ScrollView::ScrollBy(Vector2 distance) {
    for (const int axis : {kX, kY}) {
        if (Scrolls(axis)) {
            MoveTo(axis, CurrentTravel().m_Offset[axis] + distance[axis]);
        }
    }
}

void ScrollView::JumpTo(int axis, float share) {
    LayOutNow(GetNode());
    StopMoving();
    MoveTo(axis, CurrentTravel().m_Range[axis] * share);
}

float ScrollView::VerticalPosition() const {
    const Travel travel = CurrentTravel();
    return travel.m_Range.y > 0 ? 1 - Clamp01(travel.m_Offset.y / travel.m_Range.y) : 1;
}

void ScrollView::SetVerticalPosition(float position) {
    JumpTo(kY, 1 - position);
}

float ScrollView::HorizontalPosition() const {
    const Travel travel = CurrentTravel();
    return travel.m_Range.x > 0 ? Clamp01(travel.m_Offset.x / travel.m_Range.x) : 0;
}

void ScrollView::SetHorizontalPosition(float position) {
    JumpTo(kX, position);
}

bool ScrollView::CanScroll(Vector2 direction) const {
    const int axis = std::abs(direction.x) > std::abs(direction.y) ? kX : kY;
    return Scrolls(axis) && CurrentTravel().m_Range[axis] > kLeastRange;
}

void ScrollView::Drag(Vector2 distance) {
    const Vector2 local = ScreenToLocal(GetNode(), distance) - ScreenToLocal(GetNode(), {0, 0});
    m_Dragging = true;
    m_DraggedThisFrame += local * kContentDirection;
    ScrollBy(local * kContentDirection);
}

void ScrollView::ScrollByWheel(float notches) {
    Vector2 distance{0.0f};
    distance[CanScroll({0, 1}) ? kY : kX] = -notches * kWheelStep;
    StopMoving();
    ScrollBy(distance);
}

void ScrollView::OnCreate() {
    // The gaps between cells must catch the pointer too.
    if (!GetNode().FindComponent<Graphic>()) {
        GetNode().AddComponent<Image>().SetColor(colors::kClear);
    }
}

void ScrollView::OnEnable() {
    EndDrag();
    StopMoving();
}

void ScrollView::LateUpdate() {
    const float elapsed = Time::DeltaTime();
    if (m_Dragging && elapsed > 0) {
        m_Velocity = Lerp(m_Velocity, m_DraggedThisFrame / elapsed, kSpeedSmoothing);
    } else if (Length(m_Velocity) < kSlowestGlide) {
        StopMoving();
    } else {
        m_Velocity *= std::pow(kGlide, elapsed);
    }
    m_DraggedThisFrame = Vector2(0.0f);
    // Even a step of nothing brings content that has shrunk back into view.
    ScrollBy(m_Dragging ? Vector2(0.0f) : m_Velocity * elapsed);
}

void ScrollView::DrawOverContent(Batcher& batcher) const {
    const Rect& rect = GetNode().LocalRect();
    const Vector2 range = CurrentTravel().m_Range;
    const Vector2 position{HorizontalPosition(), VerticalPosition()};
    for (const int axis : {kX, kY}) {
        if (m_BarColor.a <= 0 || !Scrolls(axis) || range[axis] <= kLeastRange) {
            continue;
        }
        const float room = rect.Size()[axis] - 2 * kBarMargin;
        Vector2 size{kBarThickness};
        size[axis] = std::max(room * room / (room + range[axis]), kShortestBar);
        Vector2 corner{rect.Max().x - kBarMargin - kBarThickness, rect.y + kBarMargin};
        corner[axis] = rect.Min()[axis] + kBarMargin + (room - size[axis]) * position[axis];
        batcher.AddSolid(m_BarColor, GetNode().LocalToWorld(),
                         Rect::FromCorners(corner, corner + size));
    }
}

}  // namespace lodestep
