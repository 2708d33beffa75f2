// The device's side of AndroidNativeUtils: calls go out by method name and messages come back.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lodestep {

class NativeBridge {
public:
    using Arguments = std::vector<std::string>;
    using Receiver = std::function<void(std::string_view message, const std::string& text)>;

    virtual ~NativeBridge() = default;

    // Gives the method's text result, if it has one, and throws when the call fails. The device
    // may keep `receiver` and send messages through it, on the main thread.
    virtual std::string CallStatic(std::string_view className, std::string_view method,
                                   const Arguments& arguments, const Receiver& receiver) = 0;
};

// Answers from this computer, once for each request and before the call returns.
class DesktopBridge : public NativeBridge {
public:
    std::string CallStatic(std::string_view className, std::string_view method,
                           const Arguments& arguments, const Receiver& receiver) override;
};

}  // namespace lodestep
