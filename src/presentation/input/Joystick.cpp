/*
 * Turns the press, drag and release of one finger into a stick value. OnPointerDown claims the
 * finger and sets the point that drags are measured from, OnDrag moves the knob, and Update
 * publishes the knob's offset while IsDraging holds. A release keeps m_iFingerId and sets
 * m_releaseFrame, so the two must be read together to tell whether the finger is down.
 */
#include "presentation/input/Joystick.h"

#include <utility>

#include "core/settings/PlayerPrefsManager.h"
#include "engine/objects/Node.h"
#include "engine/objects/Time.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Image.h"
#include "presentation/objects/ViewParts.h"

namespace lodestep {

namespace {

constexpr float kHeldAlpha = 0.5f;
constexpr float kRestingAlpha = 0.2f;

// A node without an image is passed over.
void SetTouchTarget(const Node& node, bool isTarget) {
    if (const auto image = node.GetComponent<Image>()) {
        image->SetTouchTarget(isTarget);
    }
}

}  // namespace

void Joystick::DescribeFields(Fields& fields) {
    fields("maxRadius", maxRadius);
    fields("backgroundRadius", m_fBgRadius);
    fields("followDistance", m_fDragMaxDis);
    fields("area", m_rectJoystick);
    fields("background", m_rectBackGround);
    fields("handle", m_rectHandle);
    fields("direction", m_objDir);
    fields("backgroundImage", m_imgBackGround);
}

void Joystick::OnCreate() {
    if (!m_rectJoystick) {
        m_rectJoystick = GetNode();
    }
    // The home must be recorded before a touch or a follow moves the base, since RestJoystick
    // returns it there.
    Init();
    SetDynamicJoystick(PlayerPrefsManager::Instance().GetDynamicJoystick());
    SetFollowJoystick(PlayerPrefsManager::Instance().GetFollowJoystick());
}

void Joystick::Init() {
    m_vecBackGroundOriginLocalPostion = m_rectBackGround->AnchoredPosition();
}

void Joystick::SetDynamicJoystick(bool isDynamic) {
    if (std::exchange(m_bDynamic, isDynamic) != isDynamic) {
        ConfigJoystick();
    }
}

void Joystick::ConfigJoystick() {
    if (!m_bDynamic) {
        Init();
    }
    // Fixed, neither the area nor the base beneath the knob takes a touch.
    SetTouchTarget(GetNode(), m_bDynamic);
    SetTouchTarget(*m_rectBackGround, m_bDynamic);
    SetTouchTarget(*m_rectHandle, !m_bDynamic);
}

// After a release in frame 120 this holds through 120 and fails from 121. The knob is already home
// by then, so an Update later in frame 120 publishes zero.
bool Joystick::IsDraging() const {
    return m_iFingerId && (!m_releaseFrame || Time::FrameCount() == *m_releaseFrame);
}

// Unlike IsDraging, this fails as soon as the finger is released, so a late drag or a second
// release is ignored.
bool Joystick::IsActiveFinger(const PointerEvent& event) const {
    return !m_releaseFrame && m_iFingerId == event.id;
}

bool Joystick::IsInControllable(Vector2 point) const {
    const Vector2 size = m_rectJoystick->Size();
    return point.x >= 0 && point.x <= size.x && point.y >= 0 && point.y <= size.y;
}

// With a radius of 100, a knob 60 to the right gives (0.6, 0).
Vector2 Joystick::CurrentValue() const {
    return m_rectHandle->AnchoredPosition() / maxRadius;
}

void Joystick::TintBase(float alpha) {
    if (m_imgBackGround) {
        m_imgBackGround->SetColor(colors::kWhite.WithAlpha(alpha));
    }
}

// The frame of a release still counts as dragging for those who read the stick, but the finger
// is free: a press that follows at once takes the stick.
void Joystick::OnPointerDown(const PointerEvent& event) {
    // A second finger is ignored while the first holds the stick.
    if (!event.IsPrimary() || (m_iFingerId && !m_releaseFrame)) {
        return;
    }
    TintBase(kHeldAlpha);
    m_iFingerId = event.id;
    // Left set, it would make IsActiveFinger refuse this finger's drags.
    m_releaseFrame.reset();
    m_vecPointerDownPosition = event.position;
    if (m_bDynamic) {
        m_rectBackGround->SetPosition({event.position, 0});
    }
    m_OnPointerDown.Invoke(event.position);
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (!IsActiveFinger(event)) {
        return;
    }
    const Vector2 drag = event.position - m_vecPointerDownPosition;
    const float distance = Length(drag);
    if (m_objDir) {
        m_objDir->SetActive(true);
        m_objDir->SetLocalRotation(SignedAngle({0, 1}, drag));
    }
    // The direction is kept and the length capped: a drag of (300, 400) is 500 long and puts the
    // knob at (60, 80) for a radius of 100.
    m_rectHandle->SetAnchoredPosition(Normalized(drag) * std::min(distance, maxRadius));
    // With the default sizes the base follows beyond 95 + 50 = 145. At 200 it steps 105 towards
    // the finger, which then lies on its rim.
    if (m_bDynamic && m_bFollow && distance > m_fBgRadius + m_fDragMaxDis &&
        IsInControllable(event.position)) {
        Follow(Normalized(drag) * (distance - m_fBgRadius));
    }
}

// The whole base stays inside the area.
void Joystick::Follow(Vector2 step) {
    const Vector2 low = m_rectJoystick->LocalRect().Min() + m_fBgRadius;
    const Vector2 high = m_rectJoystick->LocalRect().Max() - m_fBgRadius;
    const Vector2 goal = Vector2(m_rectBackGround->LocalPosition()) + step;
    m_rectBackGround->SetLocalPosition(
        {Clamp(goal.x, low.x, high.x), Clamp(goal.y, low.y, high.y), 0});
    // Taken from where the base really stands, as the clamping may have shortened the step.
    m_vecPointerDownPosition = m_rectBackGround->Position();
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (IsActiveFinger(event)) {
        // Read before the rest, which centres the knob and would make the value zero.
        const Vector2 value = CurrentValue();
        RestJoystick();
        m_OnPointerUp.Invoke(value);
    }
}

void Joystick::RestJoystick() {
    m_rectBackGround->SetAnchoredPosition(m_vecBackGroundOriginLocalPostion);
    m_rectHandle->SetAnchoredPosition({});
    ShowPart(m_objDir, false);
    TintBase(kRestingAlpha);
    // Only the first rest after a press sets the frame. OnDisable can rest the stick again later,
    // and a new frame would then make IsDraging true once more, as the finger's id is still kept.
    if (!m_releaseFrame) {
        m_releaseFrame = Time::FrameCount();
    }
}

void Joystick::Update() {
    if (IsDraging()) {
        m_OnValueChanged.Invoke(CurrentValue());
    }
}

}  // namespace lodestep
