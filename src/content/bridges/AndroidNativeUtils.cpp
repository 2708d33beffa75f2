/*
 * Sends each request to the device as a method name plus text arguments, and hands the replies to
 * one stored callback for each kind of message. Outgoing calls meet in GetSdkData, which gives the
 * bridge Receive as the way back. Receive picks the update method by message name, and that one
 * runs the callback if there is one.
 */
#include "content/bridges/AndroidNativeUtils.h"

#include "core/Debuger.h"
#include "engine/base/Strings.h"

namespace lodestep {

void AndroidNativeUtils::CopyText2Clipboard(const std::string& str) {
    CallSdkApi("copyText2Clipboard", {str});
}

void AndroidNativeUtils::GetBatteryLevel(std::function<void(int)> batteryLevelChangeAction) {
    // Stored before the call, because DesktopBridge answers before CallStatic returns. In the
    // other order that answer would miss this callback.
    m_BatteryLevelChangeAction = std::move(batteryLevelChangeAction);
    CallSdkApi("getBatteryLevel");
}

void AndroidNativeUtils::CancelGetBatteryLevel() {
    m_BatteryLevelChangeAction = nullptr;
    CallSdkApi("cancelGetBatteryLevel");
}

void AndroidNativeUtils::GetNetworkType(
    std::function<void(const std::string&)> networkTypeChangeAction) {
    m_NetworkTypeChangeAction = std::move(networkTypeChangeAction);
    CallSdkApi("getNetworkType");
}

void AndroidNativeUtils::CancelGetNetworkType() {
    // Sends nothing to the bridge, unlike the battery's cancel. Network messages that still arrive
    // are dropped in UpdateNetworkType.
    m_NetworkTypeChangeAction = nullptr;
}

std::string AndroidNativeUtils::GetDeviceId() {
    return GetSdkData("getDeviceId");
}

void AndroidNativeUtils::CallSdkApi(std::string_view apiName, const NativeBridge::Arguments& args) {
    Debuger::Log("FNGameSdk: Call SDK API= {}", apiName);
    GetSdkData(apiName, args);
}

std::string AndroidNativeUtils::GetSdkData(std::string_view apiName,
                                           const NativeBridge::Arguments& args) {
    // The bridge may keep this receiver, which holds a bare `this`, so the object must still exist
    // whenever a message comes in.
    return m_Bridge->CallStatic(
        SDK_JAVA_CLASS, apiName, args,
        [this](std::string_view message, const std::string& text) { Receive(message, text); });
}

void AndroidNativeUtils::Receive(std::string_view message, const std::string& text) {
    if (message == "UpdateBatteryLevel") {
        UpdateBatteryLevel(text);
    } else if (message == "UpdateNetworkType") {
        UpdateNetworkType(text);
    } else {
        Debuger::LogError("AndroidNativeUtils: unknown message {}", message);
    }
}

// Each callback is copied first, as it may cancel itself.
void AndroidNativeUtils::UpdateBatteryLevel(const std::string& callMsg) {
    const std::optional<int> level = ParseInt(callMsg);
    if (!level) {
        Debuger::LogError("AndroidNativeUtils: battery level is not a number: {}", callMsg);
    } else if (const auto action = m_BatteryLevelChangeAction) {
        action(*level);
    }
}

void AndroidNativeUtils::UpdateNetworkType(const std::string& networkType) {
    if (const auto action = m_NetworkTypeChangeAction) {
        action(networkType);
    }
}

}  // namespace lodestep
