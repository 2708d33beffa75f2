// The class that the view generator wrote for a shipped view, at build time, compiled here.
#include "DialogPopView_Test.h"

#include <gmock/gmock.h>

#include <limits>

#include "engine/Application.h"
#include "engine/platform/Files.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"
#include "support/TempFolder.h"
#include "tools/EditorProgram.h"
#include "tools/EditorTypes.h"
#include "tools/generator/CreatCSView.h"
#include "ui/GUIManager.h"

namespace lodestep::editor {
namespace {

// Binding goes by path from the view's root, so the template needs no references to the view
// class. The expected names and paths are read back from the bound nodes.
TEST(GeneratedViewTest, TheGeneratedClassBindsEachWidgetByItsPath) {
    Application app({.headless = true});
    RegisterEditorTypes();
    const Handle<Node> pattern = Templates::Load("UI/View/DialogPopView");
    ASSERT_TRUE(pattern);
    DialogPopView_Test view;
    // InitContainer gets an instance of its own and fills the m_ members, so it must come before
    // the first look at them.
    view.InitContainer(pattern->Instantiate());

    // An assertion, since the next line goes through this member and an unbound one would end the
    // program instead of the test.
    ASSERT_TRUE(view.m_Txt_Content);
    EXPECT_EQ(view.m_Txt_Content->GetNode().Name(), "Txt_Content");
    EXPECT_TRUE(view.m_Btn_Sure);
    // Comparing full paths catches a button bound from another branch that merely shares the name;
    // comparing the name alone would let it pass.
    EXPECT_EQ(view.m_Btn_Sure->GetNode().Path(), view.GetChild("Img_Bg/Btn_Sure")->Path());
    // A frame is an image too.
    EXPECT_TRUE(view.m_Img_Bg);
    EXPECT_EQ(view.OnEscape(), EscapeState::Hide);
}

// The generator as its development scene opens it, listing the template `name`; none when any of
// that fails.
Handle<CreatCSView> OpenGeneratorOn(Application& app, const std::string& name) {
    RegisterEditorTypes();
    if (!OpenEditorScene(kViewGeneratorScene)) {
        return nullptr;
    }
    // One step runs between opening the scene and asking GUIManager for the view. Asked too early,
    // the manager might have no view to hand out, and the helper would return none.
    app.Step();
    const Handle<CreatCSView> view = GUIManager::Instance().GetView<CreatCSView>();
    if (!view) {
        return nullptr;
    }
    const std::vector<std::string>& options = view->GetChild<Dropdown>("PrefabList")->Options();
    // The option list holds template names, and a template's place in it is the number that
    // ChangeUI takes. A name found third has the index 2.
    const auto found = std::ranges::find(options, name);
    if (found == options.end()) {
        return nullptr;
    }
    view->ChangeUI(static_cast<int>(found - options.begin()));
    // A second step after the choice, so that callers read the positions of rows that have been
    // through a frame.
    app.Step();
    return view;
}

TEST(GeneratedViewTest, ItsDevelopmentSceneOpensTheGeneratorThroughTheViewManager) {
    Application app({.headless = true});
    const Handle<CreatCSView> view = OpenGeneratorOn(app, "DialogPopView");
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->GetNode().ActiveInScene());
    EXPECT_EQ(view->GetNode().Parent()->Name(), "Canvas");

    // Each object's options stand at fixed distances to the right of its row, wherever the
    // object lies in its template.
    const Node& list = *view->ToggleList();
    // Rows and their options are built alike, each with a child called Label, so this one helper
    // reads the caption of either.
    const auto labelOf = [](const Node& toggle) {
        return toggle.Find("Label")->GetComponent<Text>()->GetText();
    };
    const auto isTitle = [&](int i) { return labelOf(list.Child(i)) == "Img_Bg/Txt_Title"; };
    int row = 0;
    // Stops at the title's row, or at ChildCount when there is none. The assertion after the loop
    // keeps Child(row) from being asked for a row past the end.
    while (row < list.ChildCount() && !isTitle(row)) {
        ++row;
    }
    ASSERT_LT(row, list.ChildCount());
    const Node& title = list.Child(row);
    // The options begin at child 2, which is why the checks below read children 2 and 3. Their x
    // of 300 and 420 is measured from the row, not from the object's depth in its template.
    ASSERT_EQ(title.ChildCount(), 4);  // the style's two, then the object's and the text's options
    EXPECT_EQ(labelOf(title.Child(2)), "Node");
    EXPECT_FLOAT_EQ(title.Child(2).LocalPosition().x, 300);
    EXPECT_EQ(labelOf(title.Child(3)), "Text");
    EXPECT_FLOAT_EQ(title.Child(3).LocalPosition().x, 420);
    // Looks at the row before, so the title must not be the first in the list. Y grows upwards,
    // hence a later row has the smaller y.
    EXPECT_LT(title.LocalPosition().y, list.Child(row - 1).LocalPosition().y)
        << "rows stand one under another";
    // The manager is reached through a static call and not owned by this test, so its views are
    // let go here, while the application still exists.
    GUIManager::Instance().Release();
}

// Where the characters of a label are drawn, across, and the smallest of them.
struct Drawn {
    // The limits start inside out, so the first character replaces all three. A label without
    // characters keeps them, and then passes both the size check and the check against its
    // neighbour.
    float left = std::numeric_limits<float>::infinity();
    float right = -std::numeric_limits<float>::infinity();
    int smallest = std::numeric_limits<int>::max();
};

Drawn DrawnOf(const Node& toggle) {
    const Text& label = *toggle.Find("Label")->GetComponent<Text>();
    // Characters are placed in the label's own space. Taking them to world space makes them
    // comparable with rectangles of other nodes.
    const Affine& toWorld = label.GetNode().LocalToWorld();
    Drawn drawn;
    for (const PlacedCharacter& character : label.Layout().Characters()) {
        drawn.left = std::min(drawn.left, toWorld.Point(character.pen).x);
        // The pen marks where a character starts, so its advance is added to get the far edge.
        drawn.right =
            std::max(drawn.right, toWorld.Point(character.pen + Vector2{character.advance, 0}).x);
        drawn.smallest = std::min(drawn.smallest, character.size);
    }
    return drawn;
}

Rect WorldRect(const Node& node) {
    // Two opposite corners are enough for a node that is not rotated; with a rotation the result
    // would no longer enclose it.
    const Affine& toWorld = node.LocalToWorld();
    return Rect::FromCorners(toWorld.Point(node.LocalRect().Min()),
                             toWorld.Point(node.LocalRect().Max()));
}

// A view with a dropdown and paths of four levels: every label is drawn at a size that reads, ends
// before the option to its right, and each row stands below the last.
TEST(GeneratedViewTest, EveryRowReadsWithoutRunningIntoTheNext) {
    Application app({.headless = true});
    const Handle<CreatCSView> view = OpenGeneratorOn(app, "CreatCSView");
    ASSERT_TRUE(view);

    constexpr int kReadable = 16;
    const Node& list = *view->ToggleList();
    bool sawDropdown = false;
    // Starts at infinity so that the first row has nothing above it to run into.
    float above = std::numeric_limits<float>::infinity();
    for (int r = 0; r < list.ChildCount(); ++r) {
        const Node& row = list.Child(r);
        SCOPED_TRACE(row.Find("Label")->GetComponent<Text>()->GetText());
        const Rect rowRect = WorldRect(row);
        // Rows may touch but not overlap; the hundredth allows for rounding in the transforms.
        // After the check, the bottom edge of this row becomes the limit for the next.
        EXPECT_LE(rowRect.Max().y, above + 0.01f);
        above = rowRect.Min().y;
        const Text& caption = *row.Find("Label")->GetComponent<Text>();
        EXPECT_LE(caption.Layout().Size().y, row.Size().y + 0.5f) << "the caption fits its row";

        // The caption, then the options in order, each ending before the next begins.
        std::vector<const Node*> pieces = {&row};
        for (int c = 0; c < row.ChildCount(); ++c) {
            // Children without a Toggle belong to the row's style and are passed over.
            if (row.Child(c).FindComponent<Toggle>()) {
                pieces.push_back(&row.Child(c));
            }
        }
        for (size_t i = 0; i < pieces.size(); ++i) {
            const Drawn drawn = DrawnOf(*pieces[i]);
            const std::string label = pieces[i]->Find("Label")->GetComponent<Text>()->GetText();
            // Remembers whether a dropdown was met at all. Without it the test would also pass on
            // an empty list, where the loop checks nothing.
            sawDropdown = sawDropdown || label == "Dropdown";
            EXPECT_GE(drawn.smallest, kReadable) << label;
            // The last piece has no neighbour to its right. For the others, the drawn end of the
            // text counts, not the width of its box.
            if (i + 1 < pieces.size()) {
                EXPECT_LT(drawn.right, WorldRect(*pieces[i + 1]).Min().x) << label;
            }
        }
    }
    EXPECT_TRUE(sawDropdown);
    GUIManager::Instance().Release();
}

// The set carries the names already given from call to call. A cleaned name that is taken gets a
// counter appended: "Icon (1)" becomes Icon_1, and the second time Icon_1 plus 1, which is
// Icon_11. Image goes on to Image1 and Image2.
TEST(GeneratedViewTest, NamesAreCleanedAndCountedOnce) {
    std::set<std::string> names;
    EXPECT_EQ(UICode::RegexName(names, "Btn_Buy (1)"), "Btn_Buy_1");
    EXPECT_EQ(UICode::RegexName(names, "Icon (1)"), "Icon_1");
    EXPECT_EQ(UICode::RegexName(names, "Icon (1)"), "Icon_11");
    EXPECT_EQ(UICode::RegexName(names, "Image"), "Image");
    EXPECT_EQ(UICode::RegexName(names, "Image"), "Image1");
    EXPECT_EQ(UICode::RegexName(names, "Image"), "Image2");
}

TEST(GeneratedViewTest, TheViewListsOptionsAndNeverOverwrites) {
    Application app({.headless = true});
    RegisterEditorTypes();
    TempFolder output;
    CreatCSView view;
    view.InitContainer(Templates::Load("UI/View/CreatCSView")->Instantiate());
    // The path is a static member, so it is pointed at the temporary folder before CreateCS runs,
    // and it keeps that value for later views until set again.
    CreatCSView::CS_FILE_PATH = output.Path().string();
    const Handle<Dropdown> list = view.GetChild<Dropdown>("PrefabList");
    const auto& options = list->Options();
    const auto dialog =
        std::find(options.begin(), options.end(), "DialogPopView") - options.begin();
    // A missing name would give a distance equal to the size, so this also proves that the
    // template was found.
    ASSERT_LT(dialog, static_cast<long>(options.size()));
    list->SetValue(static_cast<int>(dialog));
    view.ChangeUI(list->Value());

    // Widgets start chosen, the objects themselves do not.
    const std::vector<SaveInfo>& chosen = view.Selection();
    // A SaveInfo holds type, name and the parent's path with its closing slash. Here
    // "Img_Bg/Node/" and "Txt_Content" join to the path that the generated GetChild call below
    // must contain.
    EXPECT_NE(
        std::find(chosen.begin(), chosen.end(), SaveInfo{"Text", "Txt_Content", "Img_Bg/Node/"}),
        chosen.end());
    EXPECT_EQ(std::count_if(chosen.begin(), chosen.end(),
                            [](const SaveInfo& info) { return info.type == "Node"; }),
              0);

    const Handle<Text> status = view.GetChild<Text>("Txt_Status");
    ASSERT_TRUE(status);
    ASSERT_TRUE(view.CreateCS());
    EXPECT_THAT(status->GetText(), testing::StartsWith("生成完毕"));
    const std::string text = ReadFile(output.Path() / "DialogPopView_Test.h").value_or("");
    // The file starts with the UTF-8 byte order mark.
    EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_THAT(text, testing::HasSubstr("class DialogPopView_Test : public lodestep::IView {"));
    EXPECT_THAT(text,
                testing::HasSubstr("        m_Txt_Content = "
                                   "GetChild<lodestep::Text>(\"Img_Bg/Node/Txt_Content\");\n"));
    // The same choice again: the file now exists, so the call fails, says so in the status line
    // and leaves the text as it was.
    EXPECT_FALSE(view.CreateCS());
    EXPECT_THAT(status->GetText(), testing::StartsWith("已存在该文件"));
    EXPECT_EQ(ReadFile(output.Path() / "DialogPopView_Test.h").value_or(""), text);

    // Choosing another template starts an empty selection.
    view.ChangeUI(0);
    EXPECT_EQ(std::find(view.Selection().begin(), view.Selection().end(),
                        SaveInfo{"Text", "Txt_Content", "Img_Bg/Node/"}),
              view.Selection().end());
}

// The cause goes to the view's status line as it opens and when the template is chosen, and no
// file is written.
TEST(GeneratedViewTest, ATemplateThatCannotBeReadSaysWhy) {
    const TempContent content;
    // The tag is never closed, so parsing fails. The name sorts the template to the front, where a
    // new view starts.
    content.Add("UI/View/AaaBrokenView.xml", "<Node name=\"x\"");
    content.FillInShipped();
    Application app({.headless = true});
    RegisterEditorTypes();
    CreatCSView view;
    view.InitContainer(Templates::Load("UI/View/CreatCSView")->Instantiate());
    // Output is sent to the content folder, where the check for a missing generated file looks
    // later.
    CreatCSView::CS_FILE_PATH = content.Path().string();
    const Handle<Dropdown> list = view.GetChild<Dropdown>("PrefabList");
    ASSERT_EQ(list->Options().front(), "AaaBrokenView");
    const Handle<Text> status = view.GetChild<Text>("Txt_Status");
    ASSERT_TRUE(status);
    EXPECT_THAT(status->GetText(), testing::HasSubstr("读不了模板 UI/View/AaaBrokenView.xml"))
        << "named as the view opens";

    EXPECT_FALSE(view.CreateCS());
    // Besides the template's name, the message carries the file and line at which reading stopped.
    EXPECT_THAT(status->GetText(),
                testing::AllOf(testing::HasSubstr("读不了模板 UI/View/AaaBrokenView.xml"),
                               testing::HasSubstr("AaaBrokenView.xml:1: ")));
    EXPECT_FALSE(std::filesystem::exists(content.Path() / "AaaBrokenView_Test.h"));

    // Moving to a template that can be read clears the message; going back brings it up again and
    // leaves no rows of the other template behind.
    view.ChangeUI(1);
    EXPECT_EQ(status->GetText(), "");
    view.ChangeUI(0);
    EXPECT_THAT(status->GetText(), testing::HasSubstr("读不了模板"));
    EXPECT_EQ(view.ToggleList()->ChildCount(), 0);
}

}  // namespace
}  // namespace lodestep::editor
