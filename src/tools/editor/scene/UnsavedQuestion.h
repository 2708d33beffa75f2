// The question asked before the room's unsaved edits would be dropped, by a new room, a load or the
// window's close: save them first, throw them away, or keep editing. Nothing is asked when nothing
// is unsaved. Return answers "save" and Escape "keep editing", as the buttons say.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Handle.h"
#include "engine/objects/Node.h"

namespace lodestep {
class Object;
class Text;
}  // namespace lodestep

namespace lodestep::editor {

class UnsavedQuestion {
public:
    // The panel, with its text "Box/Text" and its buttons "Box/Save", "Box/Discard" and
    // "Box/Keep", whose listeners live as long as `owner`; `say` puts a line at the top of the
    // screen.
    void Bind(Handle<Node> panel, const Object& owner, std::function<void(const std::string&)> say);

    // Does `then` at once when nothing is unsaved; otherwise asks, saying that `what` ("新建房间")
    // would drop the edits. A later question replaces one that waits for an answer or for its
    // save.
    void Ask(const std::string& what, std::function<void()> then);
    bool IsAsking() const;
    // While the save that the answer opened is under way: what follows it ("保存后新建房间…"),
    // for the message line; empty otherwise.
    std::string AfterSaveText() const;

    // Each frame: the keys while it asks, and what was asked for once the save that the answer
    // opened went through and the room saved was read back.
    void Update();
    // The save panel's word on the save.
    void SaveWentThrough();
    void SaveCancelled();

private:
    void Save();
    void Discard();
    void Keep();
    void Close();

    Handle<Node> m_Panel;
    Handle<Text> m_Text;
    // What was asked for: while the question is shown, then while its save is under way.
    std::function<void()> m_Then;
    std::string m_What;
    std::function<void(const std::string&)> m_Say;
    bool m_WaitsForSave = false;
    bool m_Saved = false;
};

}  // namespace lodestep::editor
