// The tutorial's screen: the opening text that scrolls up, the guide's lines typed out in a
// dialogue box, the highlights over the control to use, and the requests that reveal HUD controls
// and draw path arrows. It shows the rows of the guide table that GuideManager makes current.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "ui/IView.h"
#include "ui/widgets/FreshLineHold.h"

namespace lodestep {

class Animator;
class Image;
class SizeFitter;
class Text;
struct GuideDesc;

class GuideView final : public IView {
public:
    static constexpr ViewId kId = ViewId::GuideView;

    void OnReceiveLogicEvent(const EventPackage& package) override;
    // An open line waits for its tap: hiding it would leave the scene held still. Without a line
    // the screen shows only highlights over another screen's controls, which Escape is meant for.
    EscapeState OnEscape() override;
    // As a tap on the line, while one is open.
    bool OnConfirmKey(Key) override;
    // Only an open line; the highlights leave the controls beneath free.
    bool StandsOverScene() const override { return IsLineOpen(); }
    // Only after the row of the bomb room: the hint on the bomb button.
    void Update() override;

    // The height that the scrolling text rises past: the design height on a screen at least as
    // wide as the design, else the screen's own.
    static float ScrollReferenceHeight(Vector2 screenSize);

private:
    void Init() override;

    void ShowGuide(const Args& args);
    void ShowRoomRow();
    void ShowActiveDialogue();
    void ShowTip(const Args& args);
    void HideTip();
    void EndTutorial();

    void ShowDate();
    void ShowContent(const GuideDesc& row);
    void ShowRoute(const GuideDesc& row);

    void StartScroll(const std::string& text);
    void ScrollText();
    void ChangeAlpha();
    void EndScroll();

    void WriteText(const std::string& text);
    void WriteNextCharacter();
    void CompleteLine();
    void ShowLineWhole();
    bool IsLineOpen() const;
    void OnBtnImageClick();
    void BtnJumpClick();

    Handle<Image> m_imgBgScroll;
    Handle<Text> m_txtScroll;
    Handle<SizeFitter> m_fitScroll;
    Handle<Node> m_btnJump;  // shown with the opening text
    Handle<Node> m_objDialogue;
    Handle<Image> m_imgIcon;
    Handle<Text> m_txtDialogue;
    Handle<Node> m_objNext;
    Handle<Animator> m_animCircle;
    Handle<Image> m_imgCommCircle;
    Handle<Image> m_imgRectangle;

    const GuideDesc* m_desc = nullptr;
    std::u32string m_strDialogue;  // the line being typed
    size_t m_iWritten = 0;         // characters of it shown so far
    FreshLineHold m_wholeHold;     // from when it came whole
    float m_fScrollSpeed = 0;      // per tick of the scroll
    bool m_bBombHintShown = false;
};

}  // namespace lodestep
