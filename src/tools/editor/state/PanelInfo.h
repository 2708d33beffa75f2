// The widgets of one editor panel, registered by key, and found by path under its root.
#pragma once

#include <map>
#include <string>

#include "engine/base/Handle.h"
#include "engine/objects/Node.h"

namespace lodestep {
class Dropdown;
class InputField;
class Text;
}  // namespace lodestep

namespace lodestep::editor {

class PanelInfo {
public:
    Handle<Node> m_objPanel;
    std::map<std::string, Handle<InputField>> m_dicField;
    std::map<std::string, Handle<Dropdown>> m_dicDropdown;
    std::map<std::string, Handle<Text>> m_dicText;

    // A key is taken once: false for a second one, or for a path with no such widget.
    bool AddField(const std::string& key, const std::string& path);
    bool AddDropdown(const std::string& key, const std::string& path);
    bool AddText(const std::string& key, const std::string& path);

    // Empty for a key never registered.
    Handle<InputField> GetField(const std::string& key) const;
    Handle<Dropdown> GetDropdown(const std::string& key) const;
    Handle<Text> GetText(const std::string& key) const;

    // Empty, with a warning, for a path with no child.
    Handle<InputField> FindField(const std::string& path) const;
    Handle<Dropdown> FindDropdown(const std::string& path) const;
    Handle<Text> FindText(const std::string& path) const;
    Handle<Node> FindObject(const std::string& path) const;

    bool IsShown() const { return m_objPanel && m_objPanel->Active(); }
    void SetShown(bool shown) const;
};

}  // namespace lodestep::editor
