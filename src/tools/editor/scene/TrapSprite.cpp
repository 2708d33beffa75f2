#include "tools/editor/scene/TrapSprite.h"

#include <cmath>

#include "engine/objects/Node.h"
#include "engine/widgets/pointer/HitTest.h"
#include "engine/widgets/text/WorldText.h"
#include "tools/editor/scene/Camera_Controller.h"

namespace lodestep::editor {

void TrapSprite::OnMouseDown() {
    if (!IsPointerOverUi() && m_Controller) {
        m_Controller->ClickTrapMarker(*this);
    }
}

// The hover label stands in the marker's own text while it holds nothing.
void TrapSprite::Update() {
    if (!IsChoose) {
        SetText(IsShow ? CellLabel() : "");
    }
}

std::string TrapSprite::CellLabel() const {
    const Vector3 local = GetNode().LocalPosition();
    const auto cell = [](float position) {
        return static_cast<int>(std::nearbyint(static_cast<double>(position) * 5.0));
    };
    return std::to_string(cell(local.x)) + "," + std::to_string(cell(local.y));
}

void TrapSprite::DestroyDirection() {
    SetText("");
    IsChoose = false;
    Serial.clear();
}

void TrapSprite::SetText(const std::string& text) {
    if (const Handle<WorldText> label = GetNode().GetComponentInChildren<WorldText>()) {
        label->SetText(text);
    }
}

}  // namespace lodestep::editor
