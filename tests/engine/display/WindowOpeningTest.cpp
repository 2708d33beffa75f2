#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/Application.h"
#include "support/Eventually.h"

namespace lodestep {
namespace {

// Sets an environment variable for as long as it lives.
class Setting {
public:
    Setting(const char* name, const char* value) : m_Name(name) {
        if (const char* old = std::getenv(name)) {
            m_Old = old;
        }
        setenv(name, value, 1);
    }
    Setting(const Setting&) = delete;
    ~Setting() {
        if (m_Old) {
            setenv(m_Name, m_Old->c_str(), 1);
        } else {
            unsetenv(m_Name);
        }
    }

private:
    const char* m_Name;
    std::optional<std::string> m_Old;
};

// As a window opened at once would have stopped the program's start, one opened aside that cannot
// be stops the frame that would take it up, rather than leaving the game to run without it.
TEST(WindowOpening, AWindowThatCannotBeOpenedAsideEndsTheRun) {
    const Setting driver("SDL_VIDEODRIVER", "none-such");
    Application app(ApplicationOptions{.opensWindowAside = true});
    const auto stepOn = [&] {
        return Eventually([&] {
            app.Step();
            return false;
        });
    };
    EXPECT_THROW((void)stepOn(), std::runtime_error);
}

}  // namespace
}  // namespace lodestep
