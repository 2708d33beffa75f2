// Writes the class skeleton of one view template with the view generator, as a developer would:
// generate-view TEMPLATE_NAME FOLDER, and then the build compiles it into the tests.
#include <fmt/core.h>
#include <cstdlib>

#include "engine/Application.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/controls/Dropdown.h"
#include "tools/EditorTypes.h"
#include "tools/generator/CreatCSView.h"

int main(int argc, char** argv) {
    using namespace lodestep;
    if (argc != 3) {
        fmt::print(stderr, "usage: generate-view TEMPLATE_NAME FOLDER\n");
        return EXIT_FAILURE;
    }
    Application app({.headless = true});
    editor::RegisterEditorTypes();
    const Handle<Node> pattern = Templates::Load("UI/View/CreatCSView");
    if (!pattern) {
        return EXIT_FAILURE;
    }
    editor::CreatCSView view;
    view.InitContainer(pattern->Instantiate());
    editor::CreatCSView::CS_FILE_PATH = argv[2];
    const Handle<Dropdown> list = view.GetChild<Dropdown>("PrefabList");
    const auto& options = list->Options();
    const auto chosen = std::find(options.begin(), options.end(), std::string(argv[1]));
    if (chosen == options.end()) {
        fmt::print(stderr, "no view template {}\n", argv[1]);
        return EXIT_FAILURE;
    }
    list->SetValue(static_cast<int>(chosen - options.begin()));
    view.ChangeUI(list->Value());
    std::filesystem::remove(std::filesystem::path(argv[2]) / (std::string(argv[1]) + "_Test.h"));
    return view.CreateCS() ? EXIT_SUCCESS : EXIT_FAILURE;
}
