// A headless application with a canvas, and the shipped theme to build on.
#pragma once

#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/WidgetTree.h"
#include "support/InjectedInput.h"
#include "support/LogCapture.h"

namespace lodestep {

class WidgetTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(m_Log.Problems(), ""); }

    // Puts the nodes in a root that covers the screen.
    void Show(const std::string& nodes) {
        m_Root =
            Templates::Parse("<Node anchor='stretch'>" + nodes + "</Node>")->Instantiate(m_Canvas);
        m_App.Step();
    }

    Node& At(std::string_view path) { return *m_Root->Find(path); }
    template <typename T>
    T& Get(std::string_view path) {
        return *At(path).GetComponent<T>();
    }
    Vector2 CenterOf(std::string_view path) { return ScreenBounds(At(path)).Center(); }

    void Tap(Vector2 point) {
        PostTap(point);
        m_App.Step();
    }
    void Tap(std::string_view path) { Tap(CenterOf(path)); }

    // What was noted since the last call, a blank after each.
    std::string TakeNotes() { return std::exchange(m_Notes, ""); }
    template <typename... Values>
    void NoteAs(std::string name, Signal<Values...>& signal) {
        signal.AddListener([this, name](Values... values) {
            m_Notes += (name + ... + fmt::format("={}", values)) + " ";
        });
    }

    LogCapture m_Log;
    std::string m_Notes;
    Application m_App{{.headless = true}};
    Node& m_Canvas = Canvas::Create().GetNode();
    Handle<Node> m_Root;
};

}  // namespace lodestep
