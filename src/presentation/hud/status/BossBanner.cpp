/*
 * Fills the banner with the picture, colour, name and text of the lair whose map is being loaded,
 * shows it, and has a timer hide it after three seconds. In town, in a scene of another type or
 * for a map without a row it returns before touching the banner.
 */
#include "presentation/hud/status/BossBanner.h"

#include "content/tables/DataManager.h"
#include "content/tables/progress/MapDropDesc.h"
#include "engine/base/Strings.h"
#include "scene/SceneLogicManager.h"

namespace lodestep {

namespace {

constexpr float kShowTime = 3;

}  // namespace

void BossBanner::Announce() {
    const NotifyStartLoadScene& run = SceneLogicManager::Instance().GetStartLoad();
    if (InTown() || run.m_iSceneType != eSceneType::Chieftain) {
        return;
    }
    const ChieftainMapDropDesc* lair =
        DataManager::Instance().ChieftainMapDropContianer().GetMapDropDescInfo(run.m_iMapIndex);
    if (!lair) {
        return;
    }
    UIHelper::SetImage(m_imgHeadPoint, "Point_Icon", lair->m_res);
    // A colour that cannot be parsed leaves the background as it was.
    m_imgBgPoint->SetColor(ParseColor(lair->m_color).value_or(m_imgBgPoint->GetColor()));
    m_txtNamePoint->SetText(lair->m_mapName);
    m_txtDescPoint->SetText(lair->m_desc);
    m_objNodeBossPoint->SetActive(true);
    m_hud.AddTimer("BossMapPoint_" + std::to_string(run.m_iMapIndex), kShowTime,
                   [this] { m_objNodeBossPoint->SetActive(false); });
}

}  // namespace lodestep
