// Writes the skeleton of a view class for a view template: a member for each chosen widget and an
// Init that binds each by its child path.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace lodestep {
class Node;
}

namespace lodestep::editor {

// One option of the view generator: an object, or one widget on it.
struct SaveInfo {
    std::string type;  // "Node", or the widget's type: "Text", "Button", "Dropdown", "Image"
    std::string name;  // the object's name as in the template
    std::string path;  // of its parent from the template's root, ending in "/"; "" at the root

    bool operator==(const SaveInfo&) const = default;
};

class UICode {
public:
    static constexpr const char* kTypeOfObject = "Node";

    // The source text, lines ending in "\n", without the byte-order mark.
    static std::string Text(const std::string& UIName, const std::vector<SaveInfo>& saveList);
    // Creates `destPath` as UTF-8 with a byte-order mark. False, writing nothing, when it exists
    // or cannot be created.
    static bool Generate(const std::string& UIName, const Node* root,
                         const std::filesystem::path& destPath,
                         const std::vector<SaveInfo>& saveList);

    // "Btn_Buy (1)" is "Btn_Buy_1"; a name taken already gets the smallest free counter.
    static std::string RegexName(std::set<std::string>& names, const std::string& name);
};

}  // namespace lodestep::editor
