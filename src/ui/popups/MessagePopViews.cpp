/*
 * Fills three single-text views from events, each answering to its own event type and ignoring the
 * others. They differ in layer and in how they close, and ModePopView also keeps a callback with
 * its arguments until its button is pressed.
 */
#include "ui/popups/MessagePopViews.h"

#include <utility>

#include "core/Debuger.h"
#include "engine/widgets/text/Text.h"

namespace lodestep {
namespace {

// An event of another type, or one without arguments, leaves the text as it was.
void ShowTextOf(const EventPackage& package, LogicEventType expected, Text& text) {
    if (package.EventType == expected && !package.EventObject.empty()) {
        text.SetText(package.EventObject[0].Text());
    }
}

}  // namespace

void MaskPopView::Init() {
    m_Layer = UILayer::Top;
    m_StackMode = StackMode::Overlay;
    m_text = GetChild<Text>("Text");
    OnClick("", [this] { Hide(); });
}

bool MaskPopView::OnConfirmKey(Key key) {
    if (key != Key::Return) {
        // False leaves the key unhandled here, unlike in ModePopView, which returns true for each
        // key.
        return false;
    }
    Hide();
    return true;
}

void MaskPopView::OnReceiveLogicEvent(const EventPackage& package) {
    ShowTextOf(package, LogicEventType::PopMask, *m_text);
}

void ModePopView::Init() {
    m_Layer = UILayer::Mode;
    m_StackMode = StackMode::Overlay;
    m_text = GetChild<Text>("Text");
    m_btnSure = OnClick("Btn_Sure", [this] { OnSure(); });
}

bool ModePopView::OnConfirmKey(Key key) {
    if (key == Key::Return) {
        PressByKey(m_btnSure);
    }
    return true;
}

void ModePopView::OnReceiveLogicEvent(const EventPackage& package) {
    if (package.EventType != LogicEventType::PopMode) {
        return;
    }
    const Args& args = package.EventObject;
    // Guards the three reads below: the text, the callback and the list of arguments for that
    // callback.
    if (args.size() < 3) {
        Debuger::LogError("ModePopView params error...");
        Hide();
        return;
    }
    m_text->SetText(args[0].Text());
    // Kept until the button is pressed; a later PopMode event with enough arguments replaces both.
    m_sureCallBack = args[1].Callback();
    m_sureArgs = args[2].List();
}

// The callback may open the next message, so it is taken out of the fields first.
void ModePopView::OnSure() {
    const CommonObjectDelegate callback = std::exchange(m_sureCallBack, nullptr);
    const Args args = std::exchange(m_sureArgs, Args());
    // Hidden before the call, or a message that the callback opens in this view would be hidden at
    // once.
    Hide();
    callback(args);
}

void HoldPopView::Init() {
    m_Layer = UILayer::Loading;
    m_StackMode = StackMode::Overlay;
    m_IsAudio = false;
    m_text = GetChild<Text>("LabContent");
}

void HoldPopView::OnReceiveLogicEvent(const EventPackage& package) {
    ShowTextOf(package, LogicEventType::PopHold, *m_text);
}

}  // namespace lodestep
