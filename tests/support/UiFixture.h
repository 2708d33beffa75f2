// A headless application with the timers, the view manager and the shipped content, for testing
// screens as a player uses them. A warning or error that the test does not take fails it.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/Application.h"
#include "support/LogCapture.h"
#include "support/TableFixture.h"
#include "ui/GUIManager.h"

namespace lodestep {

// Paths start at the canvas, so with a view's name: "MailView/Img_Centre/Btn_Close".
class UiFixture : public testing::Test {
protected:
    UiFixture();
    ~UiFixture() override;

    static GUIManager& Views() { return GUIManager::Instance(); }

    void Step() { m_app.Step(); }
    void Wait(double seconds) { m_app.StepFor(seconds); }

    // Throws when there is no such node.
    static Node& At(std::string_view path);
    template <class T>
    static T& At(std::string_view path) {
        return *At(path).GetComponent<T>();
    }
    // Whether the node exists and is active, and so is every ancestor.
    static bool IsVisible(std::string_view path);
    static std::string TextAt(std::string_view path);

    // At the node's centre, through the real input path. Fails if something else would be hit.
    void Tap(std::string_view path) { Tap(At(path)); }
    void Tap(const Node& node);
    void TapAt(Vector2 point);
    void Hold(std::string_view path, double seconds);
    void PressEscape() { PressKey(Key::Escape); }
    // Down and up within one frame, which then runs.
    void PressKey(Key key);
    // The same action by its key or by a tap, for tests that play a screen both ways.
    void PressKeyOrTap(bool byKey, Key key, std::string_view path) {
        if (byKey) {
            PressKey(key);
        } else {
            Tap(path);
        }
    }

    // Saves <name>.png into the folder that LODESTEP_SHOTS names, if it is set.
    void Screenshot(const std::string& name);

    // The warnings and errors since the last call, a line each.
    std::string TakeProblems();

    TableFixture m_tables{TableFixture::Base::Shipped};
    Application m_app{{.headless = true}};

private:
    Vector2 Aim(const Node& node);

    std::optional<LogCapture> m_log{std::in_place};
};

}  // namespace lodestep
