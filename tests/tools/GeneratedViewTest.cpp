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
#include "tools/EditorTypes.h"
#include "tools/generator/CreatCSView.h"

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
    view.InitContainer(Templates::Load("RPGMaker/CreatCSView")->Instantiate());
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
