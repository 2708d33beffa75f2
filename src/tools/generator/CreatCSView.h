// A developer's view that lists the view templates, offers each object of a chosen one and the
// widgets on it, and writes the skeleton of its view class into the source tree. The editor's
// development scene RPGMaker/ViewGeneratorScene opens it.
#pragma once

#include <string>
#include <vector>

#include "tools/generator/UICode.h"
#include "ui/IView.h"

namespace lodestep {
class Button;
class Dropdown;
class Text;
}  // namespace lodestep

namespace lodestep::editor {

class CreatCSView : public IView {
public:
    static constexpr ViewId kId = ViewId::CreatCSView;

    // The folder the skeletons go to; set by Init.
    static inline std::string CS_FILE_PATH;
    static constexpr const char* kViewFolder = "UI/View";

    EscapeState OnEscape() override { return EscapeState::Hide; }

    // Lists template i, or says why it cannot.
    void ChangeUI(int i);
    // False when the file exists already, nothing is chosen or the template cannot be read; the
    // status line says which, or that it was written.
    bool CreateCS();

    const std::vector<SaveInfo>& Selection() const { return m_CreateList; }
    // The option toggles, by the caption row they stand on.
    Handle<Node> ToggleList() const { return m_ToggleList; }

protected:
    void Init() override;

private:
    void ParseObject(const Node& obj, const std::string& path);
    void AddOption(const Node& obj, Node& parent, const std::string& path);
    Node& MakeToggle(Node& parent, Vector3 position, const std::string& label);
    void Select(const SaveInfo& info, bool selected);
    void FitCaption(Node& row);
    // What the author must see, on the view's status line.
    void Tell(const std::string& text);
    std::string Unreadable(size_t i) const;

    Handle<Dropdown> m_PrefabList;
    Handle<Button> m_Create;
    Handle<Node> m_ToggleList;
    std::vector<std::string> m_ViewPaths;
    std::vector<Handle<Node>> m_Views;
    std::vector<std::string> m_ViewFaults;  // why a template that did not load could not be read
    Handle<Text> m_Status;
    std::vector<SaveInfo> m_CreateList;
};

}  // namespace lodestep::editor
