/*
 * Holds back an action that would drop unsaved edits until the author answers. Ask keeps the
 * action in m_Then and shows the panel, or runs it at once when there is nothing to ask. Discard
 * runs it and Keep drops it. Save leaves it waiting while the save panel is open: SaveWentThrough
 * releases it for Update to run, and SaveCancelled drops it.
 */
#include "tools/editor/scene/UnsavedQuestion.h"

#include <fmt/core.h>

#include <utility>

#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Text.h"
#include "tools/editor/state/RPGMakerData.h"

namespace lodestep::editor {

void UnsavedQuestion::Bind(Handle<Node> panel, const Object& owner,
                           std::function<void(const std::string&)> say) {
    m_Say = std::move(say);
    m_Panel = panel;
    if (!m_Panel) {
        return;
    }
    if (const Handle<Node> text = m_Panel->Find("Box/Text")) {
        m_Text = text->FindComponent<Text>();
    }
    const std::pair<const char*, void (UnsavedQuestion::*)()> buttons[] = {
        {"Box/Save", &UnsavedQuestion::Save},
        {"Box/Discard", &UnsavedQuestion::Discard},
        {"Box/Keep", &UnsavedQuestion::Keep}};
    for (const auto& [path, answer] : buttons) {
        const Handle<Node> node = m_Panel->Find(path);
        if (Button* button = node ? node->FindComponent<Button>() : nullptr) {
            button->m_OnClick.AddListener(owner, [this, answer = answer] { (this->*answer)(); });
        }
    }
    m_Panel->SetActive(false);
}

void UnsavedQuestion::Ask(const std::string& what, std::function<void()> then) {
    m_WaitsForSave = false;
    m_Saved = false;
    if (!RPGMakerData::Instance().HasUnsavedChanges() || !m_Panel) {
        // Close also drops an action left from an earlier question, so only the new one runs.
        Close();
        if (then) {
            then();
        }
        return;
    }
    m_Then = std::move(then);
    // The trimmed copy serves the later messages, where the phrase meets a comma or the end; the
    // question uses the text as given, with its trailing space.
    m_What = std::string(Trim(what));
    if (m_Text) {
        m_Text->SetText(fmt::format(
            "房间里有还没保存的改动，{}会丢掉它们。\n先保存，不保存，还是继续编辑？", what));
    }
    m_Panel->SetActive(true);
}

bool UnsavedQuestion::IsAsking() const {
    return m_Panel && m_Panel->Active();
}

std::string UnsavedQuestion::AfterSaveText() const {
    return m_WaitsForSave && m_Then ? fmt::format("保存后{}，点取消就留下接着编辑", m_What) : "";
}

void UnsavedQuestion::Update() {
    if (IsAsking()) {
        if (Input::KeyPressed(Key::Return)) {
            Save();
        } else if (Input::KeyPressed(Key::Escape)) {
            Keep();
        }
    }
    // The save asks for the room it wrote to be read back, which would undo a new room or a load
    // made before it.
    if (m_WaitsForSave && m_Saved && !RPGMakerData::Instance().IsLoadAsked()) {
        // The state is cleared before the call, so the action may itself ask a new question.
        m_WaitsForSave = false;
        m_Saved = false;
        if (const std::function<void()> then = std::exchange(m_Then, {})) {
            then();
        }
    }
}

void UnsavedQuestion::SaveWentThrough() {
    // Stays false for a save that the question did not start, so Update has nothing to run.
    m_Saved = m_WaitsForSave;
}

void UnsavedQuestion::SaveCancelled() {
    if (m_WaitsForSave) {
        m_WaitsForSave = false;
        if (std::exchange(m_Then, {}) && m_Say) {
            m_Say(fmt::format("没有保存，也没有{}", m_What));
        }
    }
}

// The save panel opens, for the type, world and list that the room is saved under, and the top
// line says what follows the save.
void UnsavedQuestion::Save() {
    // The panel is hidden directly because Close would also drop the waiting action.
    m_Panel->SetActive(false);
    m_WaitsForSave = true;
    m_Saved = false;
    RPGMakerData::Instance().m_PanelType = static_cast<int>(PanelType::save);
    if (m_Say) {
        m_Say(AfterSaveText());
    }
}

void UnsavedQuestion::Discard() {
    // The action is taken out first, since Close empties m_Then.
    const std::function<void()> then = std::exchange(m_Then, {});
    Close();
    if (then) {
        then();
    }
}

void UnsavedQuestion::Keep() {
    Close();
}

void UnsavedQuestion::Close() {
    m_Then = {};
    m_WaitsForSave = false;
    if (m_Panel) {
        m_Panel->SetActive(false);
    }
}

}  // namespace lodestep::editor
