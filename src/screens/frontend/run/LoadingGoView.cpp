/*
 * Shows the way into a dungeon as a plain background, a progress bar or a ship's voyage, and opens
 * the HUD when it is over. OnShow picks one of the three from guide mode and from the distance
 * between the two positions in BattleData. Progress comes from two sources in turn, the download
 * manager for the scene and logic events for the rooms, and both end in ShowProgress. While the
 * countdown m_fCountTime runs, Update owns the ship and the handover; otherwise the progress
 * reports do.
 */
#include "screens/frontend/run/LoadingGoView.h"

#include <fmt/format.h>
#include <glm/trigonometric.hpp>

#include "content/loading/DownloadManager.h"
#include "core/CommonDefine.h"
#include "engine/objects/Time.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "presentation/BattleData.h"
#include "ui/GUIManager.h"

namespace lodestep {

namespace {

// Counted in fixed steps, one a frame. The arrow and the ship both start with the voyage.
constexpr float kVoyageTime = 2.0f;
// The ship's time and the arrow's overlap, and both must fit into the voyage: the arrow is full
// after 0.5, the ship's allowance after 1.5, and the last 0.5 is a pause.
constexpr float kSailingTime = 1.5f;
constexpr float kArrowTime = 0.5f;

// What loading the scene and then building the rooms add to the ship's way and to the bar.
constexpr float kSceneVoyageShare = 0.7f;
// The two voyage shares add up to 1, so finished rooms allow the whole distance. The bar shares
// add up to 0.5, the fill it has when the rooms are done.
constexpr float kRoomsVoyageShare = 0.3f;
constexpr float kSceneBarShare = 0.3f;
constexpr float kRoomsBarShare = 0.2f;

}  // namespace

void LoadingGoView::WorldBtn::Init() {
    GetChild<Button>("")->SetInteractable(false);
}

void LoadingGoView::WorldBtn::ShowAsPassed(bool isNamed) {
    GetChild("Img_Select")->SetActive(false);
    GetChild("Txt_Select")->SetActive(false);
    GetChild("Txt_Normal")->SetActive(isNamed);
}

void LoadingGoView::Init() {
    NeedUpdate = true;
    m_clouds.Init(*this);
    // Numbers the islands from 1, matching the node names; OnShow compares these ids with
    // kNamedWorlds.
    for (int world = 1; Handle<WorldBtn> & cell : m_worlds) {
        cell = CreateGroup<WorldBtn>(fmt::format("Node/Btn_World{}", world));
        cell->m_iWorldId = world++;
    }
    m_imgProgress = GetChild<Image>("Node_Loading/Progress");
    m_objShip = GetChild("Node/Obj_Ship");
    m_objArrow = GetChild("Node/Img_Arrow");
    DownloadManager::Instance().UpdateProgressEvent.AddListener(*this,
                                                                [this] { UpdateProgress(); });
}

void LoadingGoView::OnShow() {
    AddLogicEventListener(LogicEventType::UpdateBattleProgress);
    m_clouds.Restore();
    m_clouds.StartDrifting(*this, "Loading_Go_Cloud_Time");

    const BattleData& data = BattleData::Instance();
    const bool isGuide = CommonDefine::IsGuideMode;
    // Equal positions or guide mode give 0, which stands for no voyage in OnShow and OpenHud.
    m_fDistance = isGuide ? 0 : Distance(data.m_vecStartPos, data.m_vecTargetPos);
    m_fMoveDisProg = 0;
    const bool isVoyage = m_fDistance > 0;
    GetChild("Img_GuidBg")->SetActive(isGuide);
    GetChild("Node")->SetActive(isVoyage);
    GetChild("Node_Loading")->SetActive(!isGuide && !isVoyage);
    m_imgProgress->SetFillAmount(0);
    if (isGuide) {
        return;
    }
    for (const Handle<WorldBtn>& cell : m_worlds) {
        cell->ShowAsPassed(cell->m_iWorldId <= kNamedWorlds);
    }
    m_objArrow->SetPosition({data.m_vecStartPos, 0});
    if (isVoyage) {
        StartVoyage(data.m_vecStartPos, data.m_vecTargetPos);
    }
}

void LoadingGoView::OnHide() {
    RemoveLogicEventListener(LogicEventType::UpdateBattleProgress);
    m_clouds.Store();
}

void LoadingGoView::StartVoyage(Vector2 start, Vector2 target) {
    m_vecStart = start;
    // Divides by the distance, so this may only be called when m_fDistance is above 0. The result
    // has length 1, which lets PlaceShip multiply it by a plain distance.
    m_vecDir = (target - start) / m_fDistance;
    m_fDeltaDis = m_fDistance / kSailingTime;
    // The screen scale is taken out because the arrow's width is set in the layout's units,
    // whereas the distance comes from positions. After kArrowTime the arrow spans the whole way.
    m_fDeltaDisArrow = m_fDistance / BattleData::Instance().m_fScreenScale / kArrowTime;
    m_fCountTime = kVoyageTime;
    m_objArrow->SetLocalRotation(glm::degrees(std::atan2(m_vecDir.y, m_vecDir.x)));
    m_objArrow->SetWidth(0);
    PlaceShip(0);
}

void LoadingGoView::Update() {
    // Nothing to animate without a voyage. This also makes the handover below happen once, as the
    // countdown stays at or below 0 afterwards.
    if (m_fCountTime <= 0) {
        return;
    }
    m_fCountTime -= Time::kFixedStep;
    const float elapsed = kVoyageTime - m_fCountTime;
    if (elapsed <= kSailingTime) {
        m_fMoveDis = elapsed * m_fDeltaDis;
        // The ship goes no further than both time and loading allow. With a distance of 300, 0.75
        // into the voyage the time allows 150; a scene half loaded allows 300 * 0.7 * 0.5 = 105,
        // so it stands at 105.
        PlaceShip(std::min(m_fMoveDis, m_fMoveDisProg));
    }
    m_objArrow->SetWidth(m_fDeltaDisArrow * std::min(elapsed, kArrowTime));
    if (m_fCountTime <= 0) {
        OpenHud();
        Hide();
    }
}

void LoadingGoView::UpdateProgress() {
    const float loaded = DownloadManager::Instance().DownloadProgress();
    ShowProgress(loaded * kSceneVoyageShare, loaded * kSceneBarShare);
}

void LoadingGoView::OnReceiveLogicEvent(const EventPackage& package) {
    if (package.EventType != LogicEventType::UpdateBattleProgress) {
        return;
    }
    const float built = package.EventObject[0].Float();
    // The rooms continue where the scene stopped: half built gives 0.7 + 0.15 = 0.85 of the way
    // and a bar fill of 0.3 + 0.1 = 0.4.
    ShowProgress(kSceneVoyageShare + kRoomsVoyageShare * built,
                 kSceneBarShare + kRoomsBarShare * built);
    // Only a report of exactly 1 counts as finished. While a voyage is running its end opens the
    // HUD instead, so the two paths don't both do it.
    if (built == 1 && m_fCountTime <= 0) {
        OpenHud();
        Hide();
    }
}

// During a voyage, Update moves the ship.
void LoadingGoView::ShowProgress(float voyageShare, float barFill) {
    // Stored during a voyage too, because Update reads it as the ship's limit.
    m_fMoveDisProg = m_fDistance * voyageShare;
    if (m_fCountTime <= 0) {
        m_imgProgress->SetFillAmount(barFill);
        PlaceShip(m_fMoveDisProg);
    }
}

void LoadingGoView::PlaceShip(float distance) {
    m_objShip->SetPosition({m_vecStart + m_vecDir * distance, 0});
}

void LoadingGoView::OpenHud() {
    if (m_fDistance > 0) {
        // The voyage is used up; left in place, the positions would start it again at the next
        // loading.
        BattleData::Instance().m_vecStartPos = {};
        BattleData::Instance().m_vecTargetPos = {};
    }
    SendLogicEventForce(ViewId::BattleView, LogicEventType::UpdateItemNum);
    // The figures made before the HUD was there said their names to nobody.
    SendLogicEvent(LogicEventType::ShowNickNameAfer);
}

}  // namespace lodestep
