// The class that the view generator wrote for a shipped view, at build time, compiled here.
#include "DialogPopView_Test.h"

#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/platform/Files.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/text/Text.h"
#include "support/TempFolder.h"
#include "tools/EditorProgram.h"
#include "tools/EditorTypes.h"
#include "tools/generator/CreatCSView.h"
#include "ui/GUIManager.h"

namespace lodestep::editor {
namespace {

TEST(GeneratedViewTest, TheGeneratedClassBindsEachWidgetByItsPath) {
    Application app({.headless = true});
    RegisterEditorTypes();
    const Handle<Node> pattern = Templates::Load("UI/View/DialogPopView");
    ASSERT_TRUE(pattern);
    DialogPopView_Test view;
    view.InitContainer(pattern->Instantiate());

    ASSERT_TRUE(view.m_Txt_Content);
    EXPECT_EQ(view.m_Txt_Content->GetNode().Name(), "Txt_Content");
    EXPECT_TRUE(view.m_Btn_Sure);
    EXPECT_EQ(view.m_Btn_Sure->GetNode().Path(), view.GetChild("Img_Bg/Btn_Sure")->Path());
    // A frame is an image too.
    EXPECT_TRUE(view.m_Img_Bg);
    EXPECT_EQ(view.OnEscape(), EscapeState::Hide);
}

TEST(GeneratedViewTest, ItsDevelopmentSceneOpensTheGeneratorThroughTheViewManager) {
    Application app({.headless = true});
    RegisterEditorTypes();
    ASSERT_TRUE(OpenEditorScene(kViewGeneratorScene));
    app.Step();
    const Handle<CreatCSView> view = GUIManager::Instance().GetView<CreatCSView>();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->GetNode().ActiveInScene());
    EXPECT_EQ(view->GetNode().Parent()->Name(), "Canvas");
    const std::vector<std::string>& options = view->GetChild<Dropdown>("PrefabList")->Options();
    const auto dialog = std::ranges::find(options, "DialogPopView");
    ASSERT_NE(dialog, options.end());

    // Each object's options stand at fixed distances to the right of its row, wherever the
    // object lies in its template.
    view->ChangeUI(static_cast<int>(dialog - options.begin()));
    app.Step();
    const Node& list = *view->ToggleList();
    const auto labelOf = [](const Node& toggle) {
        return toggle.Find("Label")->GetComponent<Text>()->GetText();
    };
    const auto isTitle = [&](int i) { return labelOf(list.Child(i)) == "Img_Bg/Txt_Title"; };
    int row = 0;
    while (row < list.ChildCount() && !isTitle(row)) {
        ++row;
    }
    ASSERT_LT(row, list.ChildCount());
    const Node& title = list.Child(row);
    ASSERT_EQ(title.ChildCount(), 4);  // the style's two, then the object's and the text's options
    EXPECT_EQ(labelOf(title.Child(2)), "Node");
    EXPECT_FLOAT_EQ(title.Child(2).LocalPosition().x, 300);
    EXPECT_EQ(labelOf(title.Child(3)), "Text");
    EXPECT_FLOAT_EQ(title.Child(3).LocalPosition().x, 420);
    EXPECT_LT(title.LocalPosition().y, list.Child(row - 1).LocalPosition().y)
        << "rows stand one under another";
    GUIManager::Instance().Release();
}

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
    CreatCSView::CS_FILE_PATH = output.Path().string();
    const Handle<Dropdown> list = view.GetChild<Dropdown>("PrefabList");
    const auto& options = list->Options();
    const auto dialog =
        std::find(options.begin(), options.end(), "DialogPopView") - options.begin();
    ASSERT_LT(dialog, static_cast<long>(options.size()));
    list->SetValue(static_cast<int>(dialog));
    view.ChangeUI(list->Value());

    // Widgets start chosen, the objects themselves do not.
    const std::vector<SaveInfo>& chosen = view.Selection();
    EXPECT_NE(
        std::find(chosen.begin(), chosen.end(), SaveInfo{"Text", "Txt_Content", "Img_Bg/Node/"}),
        chosen.end());
    EXPECT_EQ(std::count_if(chosen.begin(), chosen.end(),
                            [](const SaveInfo& info) { return info.type == "Node"; }),
              0);

    ASSERT_TRUE(view.CreateCS());
    const std::string text = ReadFile(output.Path() / "DialogPopView_Test.h").value_or("");
    EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_THAT(text, testing::HasSubstr("class DialogPopView_Test : public lodestep::IView {"));
    EXPECT_THAT(text,
                testing::HasSubstr("        m_Txt_Content = "
                                   "GetChild<lodestep::Text>(\"Img_Bg/Node/Txt_Content\");\n"));
    EXPECT_FALSE(view.CreateCS());
    EXPECT_EQ(ReadFile(output.Path() / "DialogPopView_Test.h").value_or(""), text);

    // Choosing another template starts an empty selection.
    view.ChangeUI(0);
    EXPECT_EQ(std::find(view.Selection().begin(), view.Selection().end(),
                        SaveInfo{"Text", "Txt_Content", "Img_Bg/Node/"}),
              view.Selection().end());
}

}  // namespace
}  // namespace lodestep::editor
