/*
 * Opens a list by copying the "List" pattern onto a backdrop as large as the canvas, giving it one
 * toggle per option and fitting it next to the control. A pick or a click on the backdrop ends in
 * Close, which destroys the backdrop and the list with it. The backdrop's handle doubles as the
 * open state, so it must be null whenever no list is open.
 */
#include "engine/widgets/controls/Dropdown.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/graphics/Screen.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetTree.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"

namespace lodestep {
namespace {

void SetLabel(const Node& owner, std::string_view text) {
    if (const Handle<Text> label = FindPart<Text>(owner, "Label")) {
        label->SetText(text);
    }
}

// The scrolled content of a list, if it has an item to repeat.
Handle<Node> ContentOf(const Handle<Node>& list) {
    const Handle<ScrollView> view = list ? list->GetComponentInChildren<ScrollView>() : nullptr;
    const Handle<Node> content = view ? view->Content() : nullptr;
    const bool hasItem =
        content && content->ChildCount() > 0 && content->Child(0).FindComponent<Toggle>();
    return hasItem ? content : nullptr;
}

}  // namespace

void Dropdown::DescribeFields(Fields& fields) {
    Control::DescribeFields(fields);
    fields("value", m_Value);
    // The options arrive as one string: "Low|High" becomes two.
    if (std::string options; fields("options", options)) {
        const std::vector<std::string_view> pieces = Split(options, '|');
        m_Options.assign(pieces.begin(), pieces.end());
    }
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    m_Options = std::move(options);
    ShowValue();
}

void Dropdown::AddOption(std::string option) {
    m_Options.push_back(std::move(option));
    ShowValue();
}

void Dropdown::SetValue(int value) {
    m_Value = value;
    ShowValue();
}

std::string Dropdown::SelectedText() const {
    return m_Value >= 0 && m_Value < std::ssize(m_Options) ? m_Options[m_Value] : "";
}

void Dropdown::ShowValue() {
    SetLabel(GetNode(), SelectedText());
}

void Dropdown::OnCreate() {
    // A copy does not share the original's open list.
    m_Backdrop = nullptr;
    ShowValue();
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (RespondsTo(event)) {
        Open();
    }
}

void Dropdown::Open() {
    const Handle<Canvas> canvas = GetNode().GetComponentInParents<Canvas>();
    if (IsOpen() || !IsRunning() || !canvas || m_Options.empty()) {
        return;
    }
    const Handle<Node> pattern = GetNode().Find("List");
    // Checked on the pattern before anything is created, because the code below dereferences the
    // same parts of the copy without a test.
    if (!ContentOf(pattern)) {
        Log::Error("{}: a drop-down needs a List that scrolls a toggle", GetNode().Path());
        return;
    }
    Node& list = pattern->Instantiate(CreateBackdrop(canvas->GetNode()));
    list.SetRectTransform({.m_SizeDelta = pattern->Size()});
    list.SetActive(true);

    Node& content = *ContentOf(list);
    AddItems(content);
    // The items need a layout first, since PlaceList works from the height of the content.
    LayOutNow(list);
    PlaceList(list, content.Size().y);
    // Scrolls to the chosen option: 1 is the first and 0 the last, so value 2 of five options
    // gives 1 - 2/4 = 0.5. The minimum of 1 avoids dividing by zero for a single option.
    const float last = std::max<float>(m_Options.size() - 1, 1);
    list.GetComponentInChildren<ScrollView>()->SetVerticalPosition(1 - m_Value / last);
}

Node& Dropdown::CreateBackdrop(Node& canvas) {
    Node& backdrop = Node::Create("DropdownBackdrop", canvas);
    backdrop.SetSize(canvas.Size());
    // The button reports clicks on graphics, so it needs this image, though a clear one.
    backdrop.AddComponent<Image>().SetColor(colors::kClear);
    backdrop.AddComponent<Button>().m_OnClick.AddListener(*this, [this] { Close(); });
    m_Backdrop = backdrop;
    return backdrop;
}

void Dropdown::AddItems(Node& content) {
    for (int index = 0; index < std::ssize(m_Options); ++index) {
        // The first option takes the item that is already there. Later ones copy it after it was
        // set up, so the label and state are set anew on each.
        Node& item = index == 0 ? content.Child(0) : content.Child(0).Instantiate(content);
        SetLabel(item, m_Options[index]);
        Toggle& toggle = *item.GetComponent<Toggle>();
        // Set before the listener is added, so that showing the current value does not count as a
        // pick.
        toggle.SetIsOn(index == m_Value);
        toggle.m_OnValueChanged.AddListener(*this, [this, index](bool) { Pick(index); });
    }
}

// No taller than its items need; below the control, or above it when the screen ends too soon.
void Dropdown::PlaceList(Node& list, float contentHeight) const {
    // Content 120 high in a parent 200 high leaves 80 to cut from the list. Taller content gives a
    // negative number, and the list keeps its height and scrolls.
    const float spare = ContentOf(list)->Parent()->Size().y - contentHeight;
    list.SetHeight(list.Size().y - std::max(spare, 0.0f));

    const Rect control = ScreenBounds(GetNode());
    const float height = list.Size().y;
    // For a list 200 high, a control whose lower edge is at 300 gets it from 100 to 300. With that
    // edge at 100 the list starts at the control's upper edge, or lower if it would pass the top
    // of the screen.
    const float bottom = control.y >= height ? control.y - height
                                             : std::min(control.Max().y, Screen::kHeight - height);
    list.SetPosition({control.Center().x, bottom + height / 2, 0.0f});
}

void Dropdown::Pick(int index) {
    // Closes first, so listeners find IsOpen false. The options may have been replaced while the
    // list was open, hence the range check on the index.
    Close();
    if (index != m_Value && index < std::ssize(m_Options)) {
        SetValue(index);
        m_OnValueChanged.Invoke(index);
    }
}

void Dropdown::Close() {
    if (m_Backdrop) {
        m_Backdrop->SetActive(false);
        m_Backdrop->Destroy();
        m_Backdrop = nullptr;
    }
}

}  // namespace lodestep
