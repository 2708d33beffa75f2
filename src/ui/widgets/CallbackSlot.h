// One assignable callback of a component.
#pragma once

#include <functional>

namespace lodestep {

// A clone of the component starts without it, and the callback may replace itself as it runs.
template <class... Params>
class CallbackSlot {
public:
    CallbackSlot() = default;
    CallbackSlot(const CallbackSlot&) {}
    CallbackSlot& operator=(const CallbackSlot&) = delete;

    CallbackSlot& operator=(std::function<void(Params...)> callback) {
        m_callback = std::move(callback);
        return *this;
    }

    explicit operator bool() const { return static_cast<bool>(m_callback); }

    // Does nothing when unset.
    void operator()(Params... params) const {
        if (const auto callback = m_callback) {
            callback(params...);
        }
    }

private:
    std::function<void(Params...)> m_callback;
};

}  // namespace lodestep
