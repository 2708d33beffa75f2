/*
 * Combines a node's transform and the animator's pose with the control's feedback, for derived
 * graphics to draw with.
 */
#include "engine/widgets/Graphic.h"

#include "engine/templates/Fields.h"

namespace lodestep {

void Graphic::DescribeFields(Fields& fields) {
    fields("color", m_Color);
    fields("touchTarget", m_TouchTarget);
}

Affine Graphic::ToScreen(const Feedback& feedback) const {
    Affine toScreen = GetPose().ApplyTo(GetNode().LocalToWorld());
    // Added after the transform, so the node's scale and rotation leave the shift unchanged.
    toScreen.origin += Vector3(feedback.shift, 0.0f);
    return toScreen;
}

Color Graphic::Tint(const Feedback& feedback) const {
    return GetPose().tint * feedback.tint;
}

}  // namespace lodestep
