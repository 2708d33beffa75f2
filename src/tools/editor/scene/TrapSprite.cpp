/*
 * Hands a marker's clicks to the controller and shows its cell beside the pointer while hovered.
 * The enter and exit events only set IsShow; Update acts on it, making the label on the first
 * hover and afterwards just switching it on and off.
 */
#include "tools/editor/scene/TrapSprite.h"

#include <cmath>

#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/objects/Node.h"
#include "engine/widgets/pointer/HitTest.h"
#include "engine/widgets/text/ScreenLabel.h"
#include "engine/widgets/text/WorldText.h"
#include "tools/editor/scene/Camera_Controller.h"

namespace lodestep::editor {

void TrapSprite::OnMouseDown() {
    if (!IsPointerOverUi() && m_Controller) {
        m_Controller->ClickTrapMarker(*this);
    }
}

// The column and row go on the screen beside the pointer; the marker's own text is the points'.
void TrapSprite::Update() {
    if (!IsShow) {
        if (m_Label) {
            m_Label->SetEnabled(false);
        }
        return;
    }
    if (!m_Label) {
        m_Label = GetNode().AddComponent<ScreenLabel>();
        m_Label->SetColor(colors::kRed);
        m_Label->SetFontSize(kLabelFontSize);
    }
    const Vector2 mouse = Input::MousePosition();
    // The mouse's y counts up from the bottom and the label's down from the top, hence the flip: a
    // mouse y of 100 puts the label at the screen height minus 80.
    m_Label->SetRect({mouse.x, static_cast<float>(Screen::kHeight) - mouse.y + kLabelBelowPointer,
                      kLabelWidth, kLabelHeight});
    m_Label->SetText(CellLabel());
    m_Label->SetEnabled(true);
}

std::string TrapSprite::CellLabel() const {
    const Vector3 local = GetNode().LocalPosition();
    const auto cell = [](float position) {
        // Cells are 0.2 apart. Rounding matters: 1.4 as a float times 5 falls just below 7, and a
        // bare cast would give 6.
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
