// One clickable point of the grid laid over the room while a trap's points are edited.
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/picking/MousePicker.h"

namespace lodestep {
class ScreenLabel;
}

namespace lodestep::editor {

class Camera_Controller;

class TrapSprite : public Component, public MouseTarget {
public:
    // The hover label: its size, how far below the pointer it begins, and its font size.
    static constexpr float kLabelWidth = 200.0f;
    static constexpr float kLabelHeight = 80.0f;
    static constexpr float kLabelBelowPointer = 20.0f;
    static constexpr int kLabelFontSize = 30;

    void OnMouseEnter() override { IsShow = true; }
    void OnMouseExit() override { IsShow = false; }
    void OnMouseDown() override;
    void Update() override;

    // "column,row" of the marker, for the hover label.
    std::string CellLabel() const;
    // Clears the marker's text and choice.
    void DestroyDirection();
    void SetText(const std::string& text);

    Handle<Camera_Controller> m_Controller;
    bool IsShow = false;
    bool IsChoose = false;
    std::string Serial;
    Handle<Node> Parter;

private:
    // Drawn over the room and the panels while the pointer is over the marker.
    Handle<ScreenLabel> m_Label;
};

}  // namespace lodestep::editor
