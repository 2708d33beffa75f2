// The editor's scripts under the budget that the game's have: past it as they start, the editor
// does not start; past it later, it says so and nothing of theirs runs again.
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/objects/World.h"
#include "engine/platform/Desktop.h"
#include "engine/widgets/text/Text.h"
#include "support/InjectedInput.h"
#include "support/LogCapture.h"
#include "tools/EditorFixture.h"
#include "tools/EditorProgram.h"
#include "tools/EditorTypes.h"
#include "tools/editor/scripts/EditorScriptHost.h"

namespace lodestep::editor {
namespace {

using testing::HasSubstr;

class EditorScriptsTest : public testing::Test, public EditorFixture {
protected:
    EditorScriptsTest() {
        RegisterEditorTypes();
        ErrorBox::Replace([this](const std::string& title, const std::string& text) {
            m_Boxes.push_back(title + ": " + text);
        });
    }
    ~EditorScriptsTest() override { ErrorBox::Replace({}); }

    // The editor on its shipped content, with lines added to the end of its main script; the
    // place in main.lua of the line `line` of those.
    std::string Open(const std::string& addedToMain, int line) {
        const std::string main =
            ReadFile(Assets::DefaultFolder() / "Scripts/RPGMaker/main.lua").value();
        m_Content.Write("Scripts/RPGMaker/main.lua", main + addedToMain);
        m_Content.FillInShipped();
        EXPECT_TRUE(OpenEditorScene());
        Frames(5);
        return "main.lua:" + std::to_string(std::ranges::count(main, '\n') + line);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_App.Step();
        }
    }
    void Tap(const std::string& path) {
        const Node& node = *World::Current().Find("Canvas")->Find(path);
        PostTap(node.LocalToWorld().Point(node.LocalRect().Center()));
        Frames(2);
    }

    static std::string Message() {
        const Handle<Node> message = World::Current().Find("Canvas")->Find("Message");
        return message->ActiveInScene() ? message->GetComponentInChildren<Text>()->GetText() : "";
    }

    TempContent m_Content;
    LogCapture m_Log;
    std::vector<std::string> m_Boxes;
};

TEST_F(EditorScriptsTest, AMainScriptThatNeverEndsStopsTheStart) {
    const std::string place = Open("while true do end\n", 1);
    const std::string failure =
        "Cannot start: " + place + ": the script was stopped: it ran for more than 2 s";
    EXPECT_THAT(m_Boxes, testing::ElementsAre("Lodestep 房间编辑器: " + failure));
    EXPECT_THAT(m_Log.Problems(), HasSubstr(failure));
    EXPECT_EQ(EditorScriptHost::StartFailure(), failure);
    EXPECT_TRUE(Application::IsQuitting());
}

// Stopped in a frame, the scripts leave a word on the message line; their tools and their other
// frames are not called again, each to be stopped after its time.
TEST_F(EditorScriptsTest, ScriptsStoppedLaterAreLetGoOfAndTheMessageLineSaysSo) {
    const std::string place = Open(R"(
        local frames = 0
        Editor.EveryFrame(function() frames = frames + 1 end)
        Editor.EveryFrame(function()
            if frames == 10 then local t = {} for i = 1, 1e10 do t[i] = i end end
        end)
    )",
                                   5);
    Tap("Toolbar/Tool_Paint");
    ASSERT_EQ(Message(), "工具： 画笔");
    Frames(10);
    const std::string stop = place + ": the script was stopped: it held more than 64 MB";
    EXPECT_THAT(m_Log.Problems(), HasSubstr(stop));
    EXPECT_THAT(m_Log.Problems(), HasSubstr("The editor goes on without its scripts"));
    EXPECT_THAT(Message(), testing::AllOf(HasSubstr("脚本已停下"), HasSubstr(stop)));
    EXPECT_TRUE(m_Boxes.empty());
    EXPECT_FALSE(Application::IsQuitting());
    EXPECT_EQ(EditorScriptHost::StartFailure(), "");

    const std::string problems = m_Log.Problems();
    const std::string message = Message();
    Tap("Toolbar/Tool_Delete");
    Frames(10);
    EXPECT_EQ(m_Log.Problems(), problems);
    EXPECT_EQ(Message(), message) << "the tool's script would have named it";
}

}  // namespace
}  // namespace lodestep::editor
