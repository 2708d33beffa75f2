#include "screens/frontend/guide/GuideView.h"

#include "content/tables/progress/GuideDesc.h"
#include "core/CommonDefine.h"
#include "core/Debuger.h"
#include "core/GameFlow.h"
#include "core/GamePlayer.h"
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Screen.h"
#include "engine/objects/Time.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/layout/SizeFitter.h"
#include "engine/widgets/text/Text.h"
#include "net/account/GameChar.h"
#include "presentation/BattleData.h"
#include "presentation/input/PlayerControl.h"
#include "presentation/objects/player/Player.h"
#include "services/guide/GuideManager.h"
#include "ui/GUIManager.h"

namespace lodestep {

namespace {

constexpr Vector2 kDesignSize{1334, 750};

constexpr std::string_view kScrollTimer = "ScrollText";
constexpr std::string_view kFadeTimer = "ChangeAlpha";
constexpr std::string_view kWriteTimer = "WriteText";
constexpr float kScrollTick = 0.01f;
constexpr float kFadeTick = 0.01f;
constexpr float kWriteTick = 0.02f;
constexpr float kFadeStep = 0.02f;
// Fifty steps of 0.02 leave a rounding error above 0 in single precision; the fade is fifty ticks.
constexpr float kFadedOut = kFadeStep / 2;
constexpr float kScrollStep = 10;  // on a screen of the design height
// The scrolling text has left the screen this far above its top before the background fades.
constexpr float kScrollOvershoot = 10;

constexpr std::string_view kHeadAtlas = "Head";
constexpr std::string_view kGuideHead = "NPC01";

// How many rows after the current one may hold the row of the room just entered.
constexpr int kRoomRowsAhead = 4;

// A highlight of this size or more is a plain circle of that diameter; below, the pulsing one.
constexpr float kLeastPlainCircle = 2;

// Where the player stands to throw a bomb at the wall of the bomb room.
constexpr Vector2 kBombHintFrom{2.7f, 3.3f};

std::optional<int> CurrentTerrainId() {
    const Handle<RoomInfo> room = BattleData::Instance().m_CurrentRoomInfo;
    return room ? std::optional(room->m_iTterrainId) : std::nullopt;
}

bool IsInRoom(int terrainId) {
    return CurrentTerrainId() == terrainId;
}

bool IsRoomRow(const GuideDesc& row, std::optional<int> terrainId) {
    return row.m_trigger == "enter_room" && terrainId &&
           row.m_trigger_value == std::to_string(*terrainId);
}

// Points "x,y,angle" joined by '|'; one of another shape, or with a part that is no number, is
// left out.
std::vector<Vector3> ReadRoute(std::string_view value) {
    std::vector<Vector3> points;
    for (const std::string_view point : Split(value, '|')) {
        const std::vector<std::string_view> parts = Split(point, ',');
        if (parts.size() != 3) {
            continue;
        }
        const std::optional<float> x = ParseFloat(parts[0]);
        const std::optional<float> y = ParseFloat(parts[1]);
        const std::optional<float> angle = ParseFloat(parts[2]);
        if (x && y && angle) {
            points.emplace_back(*x, *y, *angle);
        }
    }
    return points;
}

}  // namespace

float GuideView::ScrollReferenceHeight(Vector2 screenSize) {
    const float targetScale = kDesignSize.x / kDesignSize.y;
    return screenSize.x / screenSize.y >= targetScale ? kDesignSize.y : screenSize.y;
}

void GuideView::Init() {
    GuideManager& guide = GuideManager::Instance();
    if (const GameChar* account = GamePlayer::Instance();
        account && guide.m_iGuideId == GuideRow::kFirst) {
        if (account->GuideProcess() == kGuideFirstTownStretch) {
            guide.m_iGuideId = GuideRow::kFirstTownStretch;
        } else if (account->GuideProcess() == kGuideSecondTownStretch) {
            guide.m_iGuideId = GuideRow::kSecondTownStretch;
        }
    }
    AddLogicEventListener(LogicEventType::GuideHideTip);
    AddLogicEventListener(LogicEventType::GuideShowTip);
    AddLogicEventListener(LogicEventType::GuideEnd);

    m_StackMode = StackMode::Overlay;
    m_fScrollSpeed = kScrollStep * Screen::Size().y / kDesignSize.y;

    m_imgBgScroll = GetChild<Image>("Img_BgScroll");
    m_txtScroll = GetChild<Text>("Txt_Scroll");
    m_fitScroll = GetChild<SizeFitter>("Txt_Scroll");
    m_objDialogue = GetChild("Image");
    m_imgIcon = GetChild<Image>("Image/Img_Icon");
    m_txtDialogue = GetChild<Text>("Image/Text");
    m_objNext = GetChild("Image/Img_Next");
    m_animCircle = GetChild<Animator>("Img_Circle");
    m_imgCommCircle = GetChild<Image>("Img_Comm_Circle");
    m_imgRectangle = GetChild<Image>("Img_Rectangle");
    m_btnJump = GetChild("Btn_Jump");
    OnClick("Btn_Jump", [this] { BtnJumpClick(); });
    OnPress("Image", [this] { OnBtnImageClick(); });
    // The choices are part of the dialogue box's design, and no row fills them.
    for (int choice = 1; choice <= 3; ++choice) {
        GetChild(fmt::format("Btn_{}", choice))->SetActive(false);
    }

    guide.m_fEnterRoomTime = Time::RealTime();
}

EscapeState GuideView::OnEscape() {
    return IsLineOpen() ? EscapeState::Wait : EscapeState::Ignore;
}

bool GuideView::OnConfirmKey(Key) {
    if (!IsLineOpen()) {
        return false;
    }
    OnBtnImageClick();
    return true;
}

void GuideView::OnReceiveLogicEvent(const EventPackage& package) {
    switch (package.EventType) {
        case LogicEventType::ShowGuide:
            ShowGuide(package.EventObject);
            break;
        case LogicEventType::GuideShowTip:
            ShowTip(package.EventObject);
            break;
        case LogicEventType::GuideHideTip:
            HideTip();
            break;
        case LogicEventType::GuideEnd:
            EndTutorial();
            break;
        default:
            break;
    }
}

void GuideView::ShowGuide(const Args& args) {
    m_imgIcon->GetNode().SetActive(true);
    if (m_imgIcon->SpriteName() != kGuideHead) {
        UIHelper::SetImage(m_imgIcon, kHeadAtlas, kGuideHead);
    }
    if (args.empty()) {
        ShowDate();
    } else if (args[0].Text() == "enter_room") {
        ShowRoomRow();
    } else if (args[0].Text() == "active_dialogue") {
        ShowActiveDialogue();
    }
}

// The player has come into another room after finishing a step: its row is a little ahead. The
// rows ahead are only looked at: running past the table's end here must not end the tutorial.
void GuideView::ShowRoomRow() {
    GuideManager& guide = GuideManager::Instance();
    const std::optional<int> terrainId = CurrentTerrainId();
    for (int ahead = 0; ahead <= kRoomRowsAhead; ++ahead) {
        const GuideDesc* row = guide.PeekGuide(ahead);
        if (!row) {
            return;
        }
        if (IsRoomRow(*row, terrainId)) {
            guide.m_iGuideId += ahead;
            ShowDate();
            return;
        }
    }
}

// The player talks to the guide: its line is this row, the next one, or the one before.
void GuideView::ShowActiveDialogue() {
    GuideManager& guide = GuideManager::Instance();
    ++guide.m_iInteractCount;
    const auto isOfType = [&guide](int offset, std::string_view type) {
        const GuideDesc* row = guide.PeekGuide(offset);
        return row && row->m_type == type;
    };
    if (isOfType(0, "active_dialogue")) {
        ShowDate();
    } else if (isOfType(1, "active_dialogue")) {
        ++guide.m_iGuideId;
        ShowDate();
        --guide.m_iGuideId;
    } else if (isOfType(-1, "active_dialogue")) {
        --guide.m_iGuideId;
        ShowDate();
        guide.m_iGuideId += 2;
    } else if (isOfType(-1, "forced_dialogue")) {
        --guide.m_iGuideId;
        ShowDate();
    }
}

// The payload is a position, then nothing, a size, or a width and a height.
void GuideView::ShowTip(const Args& args) {
    if (args.empty()) {
        return;
    }
    const Vector3 position = args[0].Vec3();
    m_animCircle->GetNode().SetPosition(position);
    const bool isInBattle = GameFlow::Instance().IsGameState(GameStateId::GameBattle);
    if ((isInBattle && !CurrentTerrainId()) || IsInRoom(GuideRoom::kBomb)) {
        return;
    }
    if (args.size() >= 3) {
        Node& rectangle = m_imgRectangle->GetNode();
        rectangle.SetSize({args[1].Float(), args[2].Float()});
        rectangle.SetPosition(position);
        rectangle.SetActive(true);
    } else if (args.size() == 2 && args[1].Float() >= kLeastPlainCircle) {
        Node& circle = m_imgCommCircle->GetNode();
        circle.SetSize({args[1].Float(), args[1].Float()});
        circle.SetPosition(position);
        circle.SetActive(true);
    } else {
        m_animCircle->GetNode().SetActive(true);
        m_animCircle->SetTrigger(args.size() == 2 ? "Big" : "Small");
    }
}

void GuideView::HideTip() {
    for (Node* shape :
         {&m_animCircle->GetNode(), &m_imgCommCircle->GetNode(), &m_imgRectangle->GetNode()}) {
        if (shape->Active()) {
            shape->SetActive(false);
        }
    }
    m_bBombHintShown = false;
}

// The guide table has run out. Nothing of the tutorial may stay on the screen.
void GuideView::EndTutorial() {
    EndScroll();
    TimerManager::Instance().Destroy(kWriteTimer);
    m_strDialogue.clear();
    m_iWritten = 0;
    m_objDialogue->SetActive(false);
    HideTip();
    NeedUpdate = false;
    if (Enabled()) {
        Hide();
    }
}

void GuideView::ShowDate() {
    m_desc = GuideManager::Instance().GetCurrentGuide();
    if (!m_desc) {
        return;  // the end of the tutorial has cleared the screen
    }
    const GuideDesc& row = *m_desc;
    if (row.m_trigger == "enter_room") {
        const std::optional<int> terrainId = CurrentTerrainId();
        const std::optional<int> rowTerrainId = ParseInt(row.m_trigger_value);
        if (!rowTerrainId) {
            Debuger::LogWarning("Guide row {} names no room: {}", row.m_id, row.m_trigger_value);
            GuideManager::Instance().EndGuide();
            return;
        }
        if (rowTerrainId != terrainId) {
            Hide();
            return;
        }
        GuideManager::Instance().SetCurrentGuide();
        ShowContent(row);
        NeedUpdate = *terrainId == GuideRoom::kBomb;
    } else if (row.m_trigger == "route") {
        ShowRoute(row);
    } else {
        ShowContent(row);
    }
}

void GuideView::ShowContent(const GuideDesc& row) {
    if (row.m_type == "rolling") {
        StartScroll(row.m_type_value);
    } else if (row.m_type == "forced_dialogue" || row.m_type == "active_dialogue") {
        WriteText(row.m_type_value);
    } else if (row.m_type == "unlock_ui") {
        SendLogicEvent(LogicEventType::ShowSkillBtnByGuide, {row.m_type_value});
    } else if (row.m_type == "player") {
        ++GuideManager::Instance().m_iGuideId;
        Hide();
    } else if (row.m_type == "player_enter_home") {
        GuideManager::Instance().ShowNextGuide();
    }
}

void GuideView::ShowRoute(const GuideDesc& row) {
    SendLogicEvent(LogicEventType::ShowPathArrowTip, {ReadRoute(row.m_type_value)});
    ++GuideManager::Instance().m_iGuideId;
}

void GuideView::StartScroll(const std::string& text) {
    m_fitScroll->SetEnabled(true);
    m_txtScroll->SetText(text);
    m_txtScroll->GetNode().SetActive(true);
    m_imgBgScroll->SetAlpha(1);
    m_imgBgScroll->GetNode().SetActive(true);
    m_btnJump->SetActive(true);
    Node& scroll = m_txtScroll->GetNode();
    scroll.SetAnchoredPosition({scroll.AnchoredPosition().x, 0});
    AddTimerRepeat(kScrollTimer, kScrollTick, [this] { ScrollText(); });
}

void GuideView::ScrollText() {
    Node& scroll = m_txtScroll->GetNode();
    // The first tick has fitted the height; the text keeps it while it moves.
    m_fitScroll->Fit();
    m_fitScroll->SetEnabled(false);
    scroll.SetAnchoredPosition(scroll.AnchoredPosition() + Vector2{0, m_fScrollSpeed});
    const float reference = ScrollReferenceHeight(Screen::Size());
    if (scroll.AnchoredPosition().y > reference + scroll.Size().y + kScrollOvershoot) {
        TimerManager::Instance().Destroy(kScrollTimer);
        scroll.SetActive(false);
        AddTimerRepeat(kFadeTimer, kFadeTick, [this] { ChangeAlpha(); });
    }
}

void GuideView::ChangeAlpha() {
    const float alpha = m_imgBgScroll->GetColor().a - kFadeStep;
    m_imgBgScroll->SetAlpha(std::max(alpha, 0.0f));
    if (alpha <= kFadedOut) {
        EndScroll();
        GuideManager::Instance().ShowNextGuide();
    }
}

void GuideView::WriteText(const std::string& text) {
    m_strDialogue = DecodeUtf8(text);
    m_iWritten = 0;
    m_objNext->SetActive(false);
    m_objDialogue->SetActive(true);
    // The line holds Escape, whichever screen was shown after this one.
    GUIManager::Instance().PopOrderStack(*this);
    GUIManager::Instance().PushOrderStack(*this);
    if (CommonDefine::IsGuideMode) {
        CommonDefine::IsSuspendMonster = true;
    }
    if (const Handle<Player> self = BattleData::Instance().m_PlayerSelf) {
        SendLogicEvent(LogicEventType::ShowOperateBtn, {0});
        if (self->m_Control) {
            self->m_Control->JoyControlState({}, false);
        }
    }
    m_txtDialogue->SetText("");
    if (m_strDialogue.empty()) {
        ShowLineWhole();
        return;
    }
    AddTimerRepeat(kWriteTimer, kWriteTick, [this] { WriteNextCharacter(); });
}

void GuideView::WriteNextCharacter() {
    ++m_iWritten;
    m_txtDialogue->SetText(EncodeUtf8(std::u32string_view(m_strDialogue).substr(0, m_iWritten)));
    if (m_iWritten >= m_strDialogue.size()) {
        TimerManager::Instance().Destroy(kWriteTimer);
        ShowLineWhole();
    }
}

void GuideView::CompleteLine() {
    TimerManager::Instance().Destroy(kWriteTimer);
    m_iWritten = m_strDialogue.size();
    m_txtDialogue->SetText(EncodeUtf8(m_strDialogue));
    ShowLineWhole();
}

void GuideView::ShowLineWhole() {
    m_objNext->SetActive(true);
    m_wholeHold.Start();
}

bool GuideView::IsLineOpen() const {
    return m_objDialogue && m_objDialogue->Active();
}

void GuideView::OnBtnImageClick() {
    if (m_iWritten < m_strDialogue.size()) {
        CompleteLine();
        return;
    }
    if (m_wholeHold.Holds()) {
        return;
    }
    SendLogicEvent(LogicEventType::ShowOperateBtn, {1});
    if (!CommonDefine::IsGuideMode) {
        Hide();
        return;
    }
    CommonDefine::IsSuspendMonster = false;
    m_objDialogue->SetActive(false);
    if (m_desc && m_desc->m_type == "forced_dialogue") {
        GuideManager::Instance().ShowNextGuide();
    }
}

// Skips the opening text. It ends the scroll and the fade too: left running, their end would ask
// for the next row once more, and skip a row that the player has not seen.
void GuideView::BtnJumpClick() {
    EndScroll();
    GuideManager::Instance().ShowNextGuide();
}

void GuideView::EndScroll() {
    TimerManager::Instance().Destroy(kScrollTimer);
    TimerManager::Instance().Destroy(kFadeTimer);
    m_imgBgScroll->GetNode().SetActive(false);
    m_txtScroll->GetNode().SetActive(false);
    m_btnJump->SetActive(false);
}

void GuideView::Update() {
    const GuideManager& guide = GuideManager::Instance();
    const Handle<Player> self = BattleData::Instance().m_PlayerSelf;
    if (!self || !IsInRoom(GuideRoom::kBomb) || !guide.IsBoxBroken() || guide.IsWallBroken()) {
        return;
    }
    const Vector2 position = self->ScreenPosition();
    const bool isShown = position.x > kBombHintFrom.x && position.y > kBombHintFrom.y;
    if (isShown != m_bBombHintShown) {
        m_bBombHintShown = isShown;
        m_animCircle->GetNode().SetActive(isShown);
    }
}

}  // namespace lodestep
