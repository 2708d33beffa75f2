/*
 * Answers each DeltaHP event with a number from a pool, thrown a little off the projected point
 * and then left to its tweens. There is no update per frame: the number does not follow the world
 * point, and the end of its rise hides it.
 */
#include "presentation/hud/floating/DeltaNumbers.h"

#include "core/math/CGameRandom.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/text/Text.h"
#include "presentation/hud/floating/Placement.h"

namespace lodestep {

namespace {

constexpr size_t kPrebuiltCount = 10;
constexpr float kScatterRadius = 20;
constexpr float kStartHeight = 70;
constexpr float kEndHeight = 120;
constexpr float kLifetime = 0.5f;
constexpr float kSwellScale = 2.5f;
constexpr float kSwellTime = 0.1f;
constexpr float kFadeTime = 0.2f;

// A point in a ball, seen from the front: scattered, but mostly near the middle.
Vector2 Scatter() {
    const auto draw = [] { return CGameRandom::Instance().RandFloat(-1, 1); };
    Vector3 point{};
    // Points are drawn from a cube and thrown away until one lies within the unit ball, which
    // about half of them do. Dropping the depth then gives an offset of at most 20 from the
    // middle.
    do {
        point = {draw(), draw(), draw()};
    } while (SqrLength(point) > 1);
    return point * kScatterRadius;
}

}  // namespace

void DeltaNumber::Init() {
    m_img = GetChild<Image>("");
    m_txt = GetChild<Text>("Txt_DeltaHP");
}

void DeltaNumber::Pop(Vector2 point, std::string_view value, const Color& color, bool showsCoin) {
    // The last use's fades may have a frame left to run.
    Tween::Kill(*m_txt);
    Tween::Kill(*m_img);
    m_txt->SetText(value);
    m_txt->SetColor(color);
    m_img->SetEnabled(showsCoin);
    m_img->SetColor(colors::kWhite);
    Show();

    Node& node = GetNode();
    // With the point at y = 300, the number starts at 370 and rises to 420 in half a second.
    PlaceAt(node, point + Vector2(0, kStartHeight));
    node.SetLocalScale(Vector3(0));
    // The handle is checked because the number may be destroyed before the tween ends.
    Tween::MoveY(node, point.y + kEndHeight, kLifetime).OnComplete([self = Handle(this)] {
        if (self) {
            self->Hide();
        }
    });
    Tween::Scale(node, Vector3(kSwellScale), kSwellTime);
    // Waits for the swelling to end: the scale reaches 2.5 after 0.1 s and is back at 1 after 0.2
    // s.
    Tween::Scale(node, Vector3(1), kSwellTime).Delay(kSwellTime);
    // The fades start at 0.5 - 0.2 = 0.3 s, so they end just as the rise does and the number hides
    // already invisible.
    Tween::Fade(*m_txt, 0, kFadeTime).Delay(kLifetime - kFadeTime);
    Tween::Fade(*m_img, 0, kFadeTime).Delay(kLifetime - kFadeTime);
}

DeltaNumbers::DeltaNumbers(BattleView& hud) : HudPart(hud) {
    m_listDeltaHP.Init(hud, "Img_DeltaHP", kPrebuiltCount);
    hud.On(LogicEventType::DeltaHP, [this](const Args& args) { DeltaHPTip(args); });
}

void DeltaNumbers::DeltaHPTip(const Args& args) {
    DeltaNumber& number = m_listDeltaHP.Spare();
    number.Pop(ProjectToScreen(args[0].Vec3()) + Scatter(), args[1].Text(), args[2].Colour(),
               args[3].Bool());
    m_hud.PlaceBeforeBanner(number.GetNode());
}

}  // namespace lodestep
