/*
 * Lends out tips from a pool, and once a frame moves those in use to their objects and clear of
 * the own player's name. A tip is written, laid out and placed in one go when it is shown, and is
 * given back through Release.
 */
#include "presentation/hud/floating/CommonTips.h"

#include <utility>

#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/text/Text.h"

namespace lodestep {

namespace {

constexpr float kTownHeight = 120;
constexpr float kDungeonHeight = 100;

}  // namespace

void CommonTip::Init() {
    m_txt = GetChild<Text>("Text");
    Hide();
}

void CommonTip::SetText(Handle<Node> obj, std::string_view str, float dalteHight) {
    m_anchor = {obj, dalteHight};
    m_txt->SetText(str);
    Show();
    // Laid out at once, so that the tip already fits its new text when it is placed.
    LayOutNow(GetNode());
    Update();
}

// A tip whose object is gone is no longer drawn, but stays with its holder until released.
void CommonTip::Update(Handle<Node> keepClearOf) {
    const bool shows = m_anchor.Carry(GetNode());
    GetNode().SetActive(shows);
    // A tip without an object was put in place by whoever shows it, so it is not raised.
    if (shows && m_anchor.m_objPos && keepClearOf) {
        RaiseClearOf(GetNode(), *keepClearOf);
    }
}

CommonTips::CommonTips(BattleView& hud, NameLabels& names) : HudPart(hud), m_names(names) {
    m_listCommTip.Init(hud, "Img_CommTip");
}

CommonTip& CommonTips::ShowCommTip(Node& obj, std::string_view str, float daltaHight) {
    const float usualHeight = InTown() ? kTownHeight : kDungeonHeight;
    CommonTip& tip = GetCanShowCommonTip();
    tip.SetText(obj, str, daltaHight != 0 ? daltaHight : usualHeight);
    m_hud.PlaceBeforeBanner(tip.GetNode());
    return tip;
}

void CommonTips::Release(Handle<CommonTip>& tip) {
    // The holder's handle is emptied too, so a second Release does nothing and cannot hide the tip
    // after someone else has taken it.
    if (const Handle<CommonTip> held = std::exchange(tip, nullptr)) {
        held->Hide();
    }
}

void CommonTips::UpdateCommonTip() {
    // This also places the own label for the frame, so the tips are measured against where it
    // stands now.
    const Handle<Node> own = m_names.OwnLabel();
    for (CommonTip* tip : m_listCommTip) {
        if (tip->Enabled()) {
            tip->Update(own);
        }
    }
}

}  // namespace lodestep
