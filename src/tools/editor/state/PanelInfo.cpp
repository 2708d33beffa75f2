/*
 * Looks up a panel's widgets by path under its root and keeps the registered ones under string
 * keys. Each Add method passes the result of a path search to one of three maps, and the Get
 * methods later answer from the map without searching again. The root m_objPanel has to be set
 * first, since a search under an empty root finds nothing.
 */
#include "tools/editor/state/PanelInfo.h"

#include "core/Debuger.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/text/Text.h"

namespace lodestep::editor {
namespace {

template <class T>
Handle<T> Find(const Handle<Node>& root, const std::string& path) {
    // An empty root ends like a wrong path, with a warning and an empty handle.
    const Handle<Node> child = root ? root->Find(path) : nullptr;
    if (!child) {
        Debuger::LogWarning("The panel has no child {}", path);
        return nullptr;
    }
    return child->GetComponent<T>();
}

template <class T>
bool Register(std::map<std::string, Handle<T>>& map, const std::string& key, Handle<T> widget) {
    // The widget is tested first, so a failed search leaves the key free for a later try. When the
    // key is taken, emplace keeps the first widget.
    return widget && map.emplace(key, widget).second;
}

template <class T>
Handle<T> Get(const std::map<std::string, Handle<T>>& map, const std::string& key) {
    // The lookup adds no entry, so asking for an unknown key does not take it.
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

}  // namespace

bool PanelInfo::AddField(const std::string& key, const std::string& path) {
    return Register(m_dicField, key, FindField(path));
}
bool PanelInfo::AddDropdown(const std::string& key, const std::string& path) {
    return Register(m_dicDropdown, key, FindDropdown(path));
}
bool PanelInfo::AddText(const std::string& key, const std::string& path) {
    return Register(m_dicText, key, FindText(path));
}

Handle<InputField> PanelInfo::GetField(const std::string& key) const {
    return Get(m_dicField, key);
}
Handle<Dropdown> PanelInfo::GetDropdown(const std::string& key) const {
    return Get(m_dicDropdown, key);
}
Handle<Text> PanelInfo::GetText(const std::string& key) const {
    return Get(m_dicText, key);
}

Handle<InputField> PanelInfo::FindField(const std::string& path) const {
    return Find<InputField>(m_objPanel, path);
}
Handle<Dropdown> PanelInfo::FindDropdown(const std::string& path) const {
    return Find<Dropdown>(m_objPanel, path);
}
Handle<Text> PanelInfo::FindText(const std::string& path) const {
    return Find<Text>(m_objPanel, path);
}
Handle<Node> PanelInfo::FindObject(const std::string& path) const {
    const Handle<Node> child = m_objPanel ? m_objPanel->Find(path) : nullptr;
    if (!child) {
        Debuger::LogWarning("The panel has no child {}", path);
    }
    return child;
}

void PanelInfo::SetShown(bool shown) const {
    // SetActive is reached only when the state changes.
    if (m_objPanel && m_objPanel->Active() != shown) {
        m_objPanel->SetActive(shown);
    }
}

}  // namespace lodestep::editor
