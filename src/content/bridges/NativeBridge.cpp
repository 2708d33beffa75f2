/*
 * Stands in for the device on a desktop, matching the method names that AndroidNativeUtils sends.
 */
#include "content/bridges/NativeBridge.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/platform/Desktop.h"

namespace lodestep {

constexpr int kMainsPowerLevel = 100;

std::string DesktopBridge::CallStatic(std::string_view className, std::string_view method,
                                      const Arguments& arguments, const Receiver& receiver) {
    if (method == "getDeviceId") {
        return Device::UniqueId();
    }
    if (method == "copyText2Clipboard") {
        Clipboard::SetText(arguments.at(0));
    } else if (method == "getBatteryLevel") {
        // Without a battery reading the level is reported as 100, so the callback still gets a
        // number.
        const int level = Device::BatteryLevel().value_or(kMainsPowerLevel);
        receiver("UpdateBatteryLevel", std::to_string(level));
    } else if (method == "getNetworkType") {
        receiver("UpdateNetworkType", Device::NetworkType());
    } else if (method != "cancelGetBatteryLevel") {
        throw std::invalid_argument(fmt::format("{} has no method {}", className, method));
    }
    // Reached by cancelGetBatteryLevel too: the single answer has already gone out, so there is
    // nothing to stop.
    return {};
}

}  // namespace lodestep
