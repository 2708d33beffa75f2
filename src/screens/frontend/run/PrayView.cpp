/*
 * Lets the player choose between praying and repenting on a pair of scales, then announces the
 * choice. A press tips the rod through its animator and starts a timer; when that ends, StartPray
 * is sent with the choice and the view hides. Meanwhile Update keeps both buttons hanging from the
 * ends of the moving rod.
 */
#include "screens/frontend/run/PrayView.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/widgets/text/Text.h"
#include "scene/SceneLogicManager.h"
#include "ui/widgets/UIClickEvent.h"

namespace lodestep {

namespace {

constexpr float kSwingSeconds = 1.0f;
constexpr float kChainLength = 127;

}  // namespace

void PrayView::Init() {
    NeedUpdate = true;
    m_StackMode = StackMode::Overlay;
    GetChild("Img_Close")->GetOrAddComponent<UIClickEvent>().onClickUp = [this] {
        // Once a choice is made, a click on this area no longer hides the view, so the swing can
        // play out and the event follow.
        if (!m_isChosen) {
            Hide();
        }
    };
    OnClickWithSound("Btn_Pray", [this] { OnBtnClick(Choice::Pray); });
    OnClickWithSound("Btn_Repent", [this] { OnBtnClick(Choice::Repent); });
    OnClickWithSound("Img_Bg/Btn_Close", [this] { Hide(); });
}

void PrayView::OnShow() {
    // Reset at each opening, or the click area would stay blocked after an earlier choice.
    m_isChosen = false;
    GetChild("Img_Bg/Img_Pray")->SetActive(false);
    GetChild("Img_Bg/Img_Repent")->SetActive(false);
    const int cost = SceneLogicManager::Instance().GetRepentCostHP();
    GetChild<Text>("Btn_Repent/Txt_Desc")->SetText(fmt::format("消耗{}生命\n清除一个诅咒", cost));
}

// A second press within the swing changes the choice, as its timer replaces the first.
void PrayView::OnBtnClick(Choice choice) {
    m_isChosen = true;
    // The enum's value goes straight to the animator, 0 for Pray and 1 for Repent, so reordering
    // Choice would change which way the rod tips.
    GetChild<Animator>("Img_Rod")->SetInteger("RodIdx", static_cast<int>(choice));
    GetChild("Img_Bg/Img_Pray")->SetActive(choice == Choice::Pray);
    GetChild("Img_Bg/Img_Repent")->SetActive(choice == Choice::Repent);
    AddTimer("PrayView_BtnClick", kSwingSeconds, [this, choice] {
        SendLogicEvent(LogicEventType::StartPray, {choice});
        Hide();
    });
}

void PrayView::Update() {
    // The animation moves the hooks, so the buttons are placed anew at each update.
    Hang("Btn_Pray", "Img_Rod/Node_Left");
    Hang("Btn_Repent", "Img_Rod/Node_Right");
}

void PrayView::Hang(std::string_view button, std::string_view hook) {
    const Vector3 top = GetChild(hook)->Position();
    // Straight below the hook, without taking on the rod's tilt: a hook at (400, 500) puts the
    // button at (400, 373).
    GetChild(button)->SetPosition({top.x, top.y - kChainLength, 0});
}

}  // namespace lodestep
