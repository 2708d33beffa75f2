// The clipboard, battery level, network type and id of the device, by way of its native side.
#pragma once

#include <memory>

#include "content/bridges/NativeBridge.h"
#include "core/components/IMonoSingleton.h"

namespace lodestep {

// A failure of the native side reaches the caller as an exception.
class AndroidNativeUtils : public IMonoSingleton<AndroidNativeUtils> {
public:
    static constexpr const char* SDK_JAVA_CLASS = "com.fn.enginePlugin.AndroidNativeUtils";

    // A DesktopBridge until another is set.
    void SetBridge(std::unique_ptr<NativeBridge> bridge) { m_Bridge = std::move(bridge); }

    void CopyText2Clipboard(const std::string& str);
    void GetBatteryLevel(std::function<void(int)> batteryLevelChangeAction);
    void CancelGetBatteryLevel();
    void GetNetworkType(std::function<void(const std::string&)> networkTypeChangeAction);
    void CancelGetNetworkType();
    std::string GetDeviceId();

    void CallSdkApi(std::string_view apiName, const NativeBridge::Arguments& args = {});
    std::string GetSdkData(std::string_view apiName, const NativeBridge::Arguments& args = {});

    // The messages of the native side.
    void UpdateBatteryLevel(const std::string& callMsg);
    void UpdateNetworkType(const std::string& networkType);

private:
    void Receive(std::string_view message, const std::string& text);

    std::unique_ptr<NativeBridge> m_Bridge = std::make_unique<DesktopBridge>();
    std::function<void(int)> m_BatteryLevelChangeAction;
    std::function<void(const std::string&)> m_NetworkTypeChangeAction;
};

}  // namespace lodestep
