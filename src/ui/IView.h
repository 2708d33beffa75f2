// A screen: one tree of nodes on the canvas, built from the template that bears its name.
#pragma once

#include <functional>
#include <span>

#include "engine/input/InputEvent.h"
#include "ui/IGroup.h"
#include "ui/ViewId.h"

namespace lodestep {

// Views below Pop play the opening sound. The layer does not order drawing: sibling order does.
enum class UILayer {
    Bottom = 0,
    Default = 1,
    Layer1 = 10,
    Layer2 = 20,
    Layer3 = 30,
    Pop = 40,
    Tip = 50,
    Top = 60,
    Loading = 70,
    Blocking = 75,
    Mode = 80,
};

enum class StackMode {
    FullOnly = 0,  // hides the view on top of the UI stack
    OverMain = 1,  // hides it only if that one is OverMain too
    Overlay = 2,   // stays out of the UI stack
};

enum class EscapeState {
    Hide = 0,    // the view took the key; it has to hide itself
    Ignore = 1,  // the key passes to the view below
    Wait = 2,    // the view keeps this key and the next
};

// A subclass has `static constexpr ViewId kId`, and sets the protected fields in its Init.
class IView : public IControlContiner {
public:
    void InitContainer(Node& root) final;
    void Show() final { ActiveShow(true); }
    void Hide() final { ActiveHide(true); }
    // For the GUIManager only.
    void Destroy() final;

    // Without `isActive`, the view is merely uncovered or covered: no UI stack and no sound.
    void ActiveShow(bool isActive);
    void ActiveHide(bool isActive);
    // Views are drawn in the order of the UI stack; the layer only decides the opening sound.
    void ApplyLayer() {}

    // Once a frame, after the frame's updates, while shown and NeedUpdate is set.
    virtual void Update() {}
    virtual EscapeState OnEscape() = 0;
    // Return, and the talk key F, press the view's main control, as a tap on it would: a line on
    // show goes on, a dialog takes its main button. True when the view has taken the key.
    virtual bool OnConfirmKey(Key) { return false; }
    // W and Up step back by one, S and Down on: a view with a column of toggles turns on the next
    // one. True when the view has taken the key.
    virtual bool OnStepKey(int /*step*/) { return false; }
    // A and Left step back by one, D and Right on, across: a view with a row of choices shows the
    // next one. True when the view has taken the key.
    virtual bool OnSideStepKey(int /*step*/) { return false; }
    // Whether the view, while shown, stands over the scene, so that the keys of the fight wait: a
    // screen, a dialog or a line does; the HUD itself and a tip that floats by do not.
    virtual bool StandsOverScene() const { return true; }

    ViewId Id() const { return m_id; }
    UILayer Layer() const { return m_Layer; }
    StackMode CurStatckMode() const { return m_StackMode; }
    bool IsAudio() const { return m_IsAudio; }

    bool NeedUpdate = false;

protected:
    // The usual OnEscape.
    EscapeState HideOnEscape();
    // For a view whose close button does more than hide it, or may refuse: Escape takes that same
    // path, and a refused close keeps the key.
    EscapeState CloseOnEscape(const std::function<void()>& close);
    // For the keys: a press of the button, or of the toggle next to the one that is on, where a tap
    // could reach it (shown, on and interactable), and nothing where it could not. PressByKey is
    // true when it pressed; StepByKey while the row is shown, so that its ends keep the key.
    static bool PressByKey(const Handle<Button>& button);
    // The same for an area that answers the pointer going down, as a not interactable button does.
    static bool PressByKey(const Handle<UIClickEvent>& area);
    static bool StepByKey(std::span<const Handle<Toggle>> row, int step);

    UILayer m_Layer = UILayer::Default;
    StackMode m_StackMode = StackMode::FullOnly;
    bool m_IsAudio = true;

private:
    friend class GUIManager;

    ViewId m_id{""};
    unsigned m_timesShown = 0;
};

}  // namespace lodestep
