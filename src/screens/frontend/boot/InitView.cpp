/*
 * Turns boot events into a tip, a progress bar and a line of text under it. Logic events arrive in
 * OnReceiveLogicEvent, which either shows a step, offers a retry or hands a ResourcesUpdater to
 * Follow; from then on the updater's own events drive the same widgets. Download progress, config
 * progress and update progress all write one bar, so the latest writer wins.
 */
#include "screens/frontend/boot/InitView.h"

#include <fmt/format.h>

#include "content/loading/DownloadManager.h"
#include "content/update/ResourcesUpdater.h"
#include "core/CommonDefine.h"
#include "core/CommonHelper.h"
#include "engine/platform/Desktop.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Text.h"
#include "ui/PopUIManager.h"

namespace lodestep {

namespace {

using Event = LogicEventType;

// The events that only change the tip.
constexpr std::pair<Event, std::string_view> kTips[] = {
    {Event::GetNewVersion, "有新版本需要更新"},
    {Event::InitSDKFailed, "初始化SDK失败"},
    {Event::ChannelNotDefine, "初始化渠道失败"},
    {Event::ChannelGetFailed, "获取渠道失败"},
    {Event::ResUpdateError, "资源更新错误"},
    {Event::DownloadManagerInitError, "初始化资源加载失败"},
};

// Runs as the callback of the dialog shown for Event::ForceUpdate.
void ForceUpdate() {
    Browser::OpenUrl(CommonDefine::QuestionnaireUrl);
}

// Narrows to int, which holds up to 2,147,483,647 kilobytes, about 2 TiB.
std::string SizeText(int64_t kilobytes) {
    return CommonHelper::GetSizeText(static_cast<int>(kilobytes));
}

}  // namespace

void InitView::Init() {
    m_txtTip = GetChild<Text>("Txt_Tip");
    m_Progress = GetChild<Image>("Progress");
    m_txtProgress = GetChild<Text>("Txt_Progress");
    m_btnRetry = OnClickWithSound("Btn_Retry", [this] { Retry(); });
    m_clouds.Init(*this);
    // The event carries no value, so the listener reads the current progress back from the
    // manager.
    DownloadManager::Instance().UpdateProgressEvent.AddListener(*this, [this] {
        m_Progress->SetFillAmount(DownloadManager::Instance().DownloadProgress());
    });
}

void InitView::OnShow() {
    m_Progress->SetFillAmount(0.0f);
    AddLogicEventListener(Event::ConfigInitProgress);
    // Runs on every show, but the timer is only started once. The clouds are not restored first,
    // so they start from where their nodes stand.
    m_clouds.StartDrifting(*this, "Init_Cloud_Time");
}

void InitView::OnHide() {
    RemoveLogicEventListener(Event::ConfigInitProgress);
    m_clouds.Store();
}

void InitView::OnReceiveLogicEvent(const EventPackage& package) {
    const Value& argument = package.EventObject[0];
    switch (package.EventType) {
        case Event::ConfigInitProgress:
            m_txtTip->SetText("");
            // A share of 0.256 fills about a quarter of the bar and reads "25.6%".
            ShowProgress(argument.Float(), fmt::format("{:.1f}%", argument.Float() * 100.0f));
            break;
        case Event::InitSDK:
            ShowStep("初始化SDK");
            break;
        case Event::GetVersionConfig:
            ShowStep("获取版本配置GetVersionConfig");
            break;
        case Event::GetResVersionConfig:
            ShowStep("获取资源版本配置GetResVersionConfig");
            break;
        case Event::GetVersionConfigFailed:
            m_txtTip->SetText("获取版本配置失败，请检查网络");
            OfferRetry(argument.Callback());
            break;
        case Event::ForceUpdate:
            PopUIManager::Instance().ShowDialog("有新版本需要更新，请点击按钮下载最新版本!",
                                                ForceUpdate);
            break;
        case Event::ResourcesPrepare:
            Follow(argument.As<ResourcesUpdater>());
            break;
        default:
            // An event that is in neither the cases above nor the table changes nothing.
            for (const auto& [event, tip] : kTips) {
                if (event == package.EventType) {
                    m_txtTip->SetText(tip);
                }
            }
    }
}

void InitView::ShowProgress(float share, std::string_view text) {
    m_Progress->SetFillAmount(share);
    m_txtProgress->SetText(text);
}

void InitView::ShowStep(std::string_view tip) {
    m_txtTip->SetText(tip);
    // The bar is shown full with its text emptied, so no figure from an earlier step is left
    // standing.
    ShowProgress(1.0f, "");
}

void InitView::OfferRetry(CommonObjectDelegate retry) {
    m_retry = std::move(retry);
    m_btnRetry->GetNode().SetActive(true);
}

void InitView::Retry() {
    m_btnRetry->GetNode().SetActive(false);
    // The callback is taken out of the member before it runs, and the button is hidden before
    // that. If the retry fails at once and calls OfferRetry again, the new callback and the
    // visible button therefore survive.
    std::exchange(m_retry, nullptr)();
}

void InitView::Follow(ResourcesUpdater* updater) {
    // Only the first updater is followed. A repeated event would otherwise add the three listeners
    // again.
    if (m_ResUpdater || updater == nullptr) {
        return;
    }
    // Set before the listeners are added, because the handlers read the sizes through it.
    m_ResUpdater = updater;
    updater->MoveResFinishedEvent.AddListener(*this, [this] { m_txtTip->SetText(""); });
    updater->CheckUpdateEvent.AddListener(*this,
                                          [this](ResState state) { OnResCheckStateResult(state); });
    updater->OnUpdatingEvent.AddListener(*this, [this] { OnResProgressUpdate(); });
}

void InitView::OnResCheckStateResult(ResState state) {
    switch (state) {
        case ResState::None:
            m_txtProgress->SetText("");
            m_txtTip->SetText("进入开始");
            break;
        case ResState::NeedMove:
            m_txtTip->SetText("资源移动中");
            break;
        case ResState::NeedUpdate:
            m_txtTip->SetText("资源更新中:" + SizeText(m_ResUpdater->UpdateTotalSize()));
            break;
    }
}

void InitView::OnResProgressUpdate() {
    const int64_t done = m_ResUpdater->UpdatedSize();
    const int64_t total = m_ResUpdater->UpdateTotalSize();
    // With nothing to fetch the bar is full, which also avoids dividing by zero. The casts keep
    // the fraction: 512 of 2048 gives 0.25, where integer division would give 0.
    const float share = total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 1.0f;
    ShowProgress(share, SizeText(done) + "/" + SizeText(total));
}

}  // namespace lodestep
