/*
 * Shows loading progress on one bar, fed by both the download manager and the config event, over
 * clouds shared with the other loading screen.
 */
#include "screens/frontend/boot/LoadingView.h"

#include "content/loading/DownloadManager.h"
#include "engine/widgets/Image.h"

namespace lodestep {

void LoadingView::Init() {
    m_Progress = GetChild<Image>("Progress");
    m_clouds.Init(*this);
    DownloadManager::Instance().UpdateProgressEvent.AddListener(*this, [this] {
        m_Progress->SetFillAmount(DownloadManager::Instance().DownloadProgress());
    });
}

void LoadingView::OnShow() {
    AddLogicEventListener(LogicEventType::ConfigInitProgress);
    // The timer keeps moving this view's clouds while it is hidden, so the stored positions are
    // put back on each show.
    m_clouds.Restore();
    m_clouds.StartDrifting(*this, "Loading_Cloud_Time");
}

void LoadingView::OnHide() {
    RemoveLogicEventListener(LogicEventType::ConfigInitProgress);
    m_clouds.Store();
}

void LoadingView::OnReceiveLogicEvent(const EventPackage& package) {
    if (package.EventType == LogicEventType::ConfigInitProgress) {
        m_Progress->SetFillAmount(package.EventObject[0].Float());
    }
}

}  // namespace lodestep
