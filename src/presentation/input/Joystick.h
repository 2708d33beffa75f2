// The on-screen stick. While held it publishes a value of length at most 1 every frame.
#pragma once

#include <optional>

#include "engine/base/Signal.h"
#include "engine/objects/Component.h"
#include "engine/widgets/pointer/PointerHandler.h"

namespace lodestep {

class Image;

// Fixed, its base stays at home and a drag starts on the knob. Dynamic, a touch anywhere in its
// area brings the base under the finger; and if it follows, so does a long drag.
class Joystick final : public Component, public PointerHandler {
public:
    bool IsDraging() const;
    bool DynamicJoystick() const { return m_bDynamic; }
    void SetDynamicJoystick(bool isDynamic);
    bool FollowJoystick() const { return m_bFollow; }
    void SetFollowJoystick(bool follows) { m_bFollow = follows; }

    // Makes the base's present place its home.
    void Init();
    // Sends the base and the knob home. The finger is freed with the next frame.
    void RestJoystick();
    // Whether a screen point is in the area, which is taken to lie in the lower left corner.
    bool IsInControllable(Vector2 point) const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool KeepsDrags() const override { return true; }

    void DescribeFields(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override { RestJoystick(); }
    void Update() override;

    Signal<Vector2> m_OnValueChanged;
    Signal<Vector2> m_OnPointerDown;  // with the screen position
    Signal<Vector2> m_OnPointerUp;    // with the last value

    float maxRadius = 100;  // of the knob's travel
    float m_fBgRadius = 95;
    float m_fDragMaxDis = 50;     // beyond the base's rim, before the base follows
    Handle<Node> m_rectJoystick;  // the area
    Handle<Node> m_rectBackGround;
    Handle<Node> m_rectHandle;
    Handle<Node> m_objDir;  // an optional arrow
    Handle<Image> m_imgBackGround;

private:
    void ConfigJoystick();
    bool IsActiveFinger(const PointerEvent& event) const;
    void Follow(Vector2 step);
    void TintBase(float alpha);
    Vector2 CurrentValue() const;

    bool m_bDynamic = true;  // as the template's touch targets are
    bool m_bFollow = true;
    Vector2 m_vecBackGroundOriginLocalPostion{};
    Vector2 m_vecPointerDownPosition{};  // what the drag is measured from
    std::optional<int> m_iFingerId;
    std::optional<int> m_releaseFrame;
};

}  // namespace lodestep
