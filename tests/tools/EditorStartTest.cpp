// The editor's start in a real window: what stops it is shown in a box before it ends.
#include <gmock/gmock.h>

#include <cstdlib>

#include "content/tables/DataManager.h"
#include "engine/platform/Desktop.h"
#include "support/TempFolder.h"
#include "tools/EditorProgram.h"
#include "tools/editor/export/RoomExport.h"

namespace lodestep::editor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each case breaks one thing the start needs, runs the editor in this process and checks both the
// exit code and the box. The checks are EXPECT, not ASSERT, so a failed case still reaches the
// resets at the end of the loop.
TEST(EditorStart, WhatStopsTheStartIsShownInABox) {
    // Only the variable's presence counts; even an empty value lets the test run.
    if (!std::getenv("LODESTEP_OWN_DISPLAY")) {
        GTEST_SKIP() << "run by CTest, under Xvfb";
    }
    struct Case {
        const char* name;
        const char* brokenTable;  // DoorConfig.xml's text, or none
        const char* scene;
        const char* failure;
        const char* mainScript = nullptr;  // the editor's main.lua, or the shipped one
        bool withoutMainScript = false;
    };
    const Case cases[] = {
        {"a table", R"(<DoorConfig><DoorDesc id="1" )", kEditorScene,
         "Cannot start: DoorConfig.xml, line 1: "},
        {"the scene", nullptr, "RPGMaker/NoSuchScene",
         "Cannot start: the development scene RPGMaker/NoSuchScene cannot be loaded"},
        {"a script that fails", nullptr, kEditorScene,
         "Cannot start: the editor's scripts cannot start: main.lua:1: <name> expected",
         "local = 1"},
        {"no scripts", nullptr, kEditorScene,
         "Cannot start: the editor's scripts are missing: there is no ", nullptr, true},
    };
    // This is a copy, because Current() gives access to shared state that is assigned back after
    // each case.
    const ExportFolders kept = ExportFolders::Current();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> shown;
        // The lambda holds a reference to this pass's vector, so it must be replaced before the
        // pass ends.
        ErrorBox::Replace([&shown](const std::string& title, const std::string& text) {
            shown.push_back(title + ": " + text);
        });
        const TempContent content;
        if (c.brokenTable) {
            content.Add("Config/DoorConfig.xml", c.brokenTable);
        }
        if (c.mainScript) {
            content.Write("Scripts/RPGMaker/main.lua", c.mainScript);
        }
        if (c.withoutMainScript) {
            content.Write("Scripts/RPGMaker/notes.txt", "");
        }
        content.FillInShipped();
        // Removal follows the fill, so that filling in cannot bring main.lua back.
        if (c.withoutMainScript) {
            std::filesystem::remove(content.Path() / "Scripts/RPGMaker/main.lua");
        }

        EXPECT_EQ(RunEditor({.m_Content = content.Path().string(), .m_Scene = c.scene}),
                  EXIT_FAILURE);

        EXPECT_THAT(shown,
                    ElementsAre(HasSubstr(std::string("Lodestep 房间编辑器: ") + c.failure)));
        ErrorBox::Replace({});
        DataManager::Instance().Reset();
        ExportFolders::Current() = kept;
    }
}

}  // namespace
}  // namespace lodestep::editor
