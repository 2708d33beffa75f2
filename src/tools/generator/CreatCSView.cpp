/*
 * Shows the object tree of a chosen widget template as rows of toggles and passes the selected
 * entries to UICode::Generate to write a header. Init loads the templates and fills the dropdown,
 * whose change event runs ChangeUI. That rebuilds the rows and m_CreateList, the list that the
 * toggles edit and CreateCS hands on. m_ViewPaths, m_Views and m_ViewFaults run in parallel, so
 * one dropdown index serves all three.
 */
#include "tools/generator/CreatCSView.h"

#include <fmt/core.h>

#include "core/Debuger.h"
#include "engine/assets/Assets.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"

namespace lodestep::editor {
namespace {

constexpr float kObjectOptionX = 300.0f;
// An object with all four widget kinds has its options at 420, 540, 660 and 780.
constexpr float kFirstWidgetX = 420.0f;
constexpr float kOptionStep = 120.0f;
constexpr float kRowWidth = kObjectOptionX - 10.0f;  // a path ends before the options
// A path too long for one line takes two, and shrinks only when two are not enough.
constexpr int kCaptionSize = 22;
constexpr float kRowHeight = 36.0f;
constexpr float kTwoLineRowHeight = 60.0f;

Handle<Node> ToggleTemplate() {
    static Handle<Node> toggle;
    // A failed load leaves the static handle empty, so the next call tries again.
    if (!toggle) {
        toggle = Templates::Load("RPGMaker/Base/Toggle");
    }
    return toggle;
}

std::string NameOf(const std::string& path) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole text is kept.
    // "a/b/Shop" gives "Shop".
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

void CreatCSView::Init() {
    m_StackMode = StackMode::Overlay;
    CS_FILE_PATH = Assets::Folder().string() + "/Scripts/Game/UI/UIMaker";
    m_PrefabList = GetChild<Dropdown>("PrefabList");
    m_Create = GetChild<Button>("Create");
    m_ToggleList = GetChild("Show/View/Viewport/ToggleList");
    m_Status = GetChild<Text>("Txt_Status");
    m_ViewPaths = Assets::List(kViewFolder, {".xml"});
    std::vector<std::string> names;
    // What was wrong with a template that cannot be read, to say when it is chosen.
    std::string complaint;
    // The listener refers to a local variable, so it has to be removed before Init returns.
    Templates::OnUnreadable().AddListener(
        *this, [&complaint](const std::string& fault) { complaint = fault; });
    for (const std::string& path : m_ViewPaths) {
        // Cleared for each template, so that one template's fault is not recorded for the next.
        complaint.clear();
        m_Views.push_back(Templates::Load(path));
        // Readable templates get an empty entry too, which keeps the indexes in step.
        m_ViewFaults.push_back(m_Views.back() ? "" : complaint);
        names.push_back(NameOf(path));
    }
    Templates::OnUnreadable().RemoveListeners(*this);
    if (m_PrefabList) {
        m_PrefabList->SetOptions(names);
        m_PrefabList->m_OnValueChanged.AddListener([this](int i) { ChangeUI(i); });
    }
    OnClick("Create", [this] { CreateCS(); });
    // What cannot be read is named at once, as it is when chosen.
    std::string unreadable;
    for (size_t i = 0; i < m_Views.size(); ++i) {
        if (!m_Views[i]) {
            unreadable += (unreadable.empty() ? "" : "\n") + Unreadable(i);
        }
    }
    Tell(unreadable);
}

void CreatCSView::ChangeUI(int i) {
    // AddOption fills this list again. Entries left from the previous template would otherwise go
    // into the next generated file.
    m_CreateList.clear();
    if (!m_ToggleList) {
        return;
    }
    // Going from the last child down keeps the indexes still to come valid while children are
    // removed.
    for (int row = m_ToggleList->ChildCount() - 1; row >= 0; --row) {
        m_ToggleList->Child(row).DestroyNow();
    }
    if (i < 0 || static_cast<size_t>(i) >= m_Views.size()) {
        return;
    }
    if (m_Views[static_cast<size_t>(i)]) {
        ParseObject(*m_Views[static_cast<size_t>(i)], "");
        Tell("");
    } else {
        Tell(Unreadable(static_cast<size_t>(i)));
    }
}

std::string CreatCSView::Unreadable(size_t i) const {
    const std::string& fault = m_ViewFaults[i];
    // An empty fault means that loading reported no message, so the text points to the log
    // instead.
    return fmt::format("读不了模板 {}.xml：{}", m_ViewPaths[i], fault.empty() ? "见日志" : fault);
}

void CreatCSView::Tell(const std::string& text) {
    if (m_Status) {
        m_Status->SetText(text);
    }
}

// The caption takes the room that the hidden tick box leaves.
void CreatCSView::FitCaption(Node& row) {
    row.SetSize({kRowWidth, kRowHeight});
    const Handle<Text> label = UIHelper::GetChild<Text>(row, "Label");
    if (!label) {
        return;
    }
    Node& box = label->GetNode();
    box.SetAnchoredPosition({0.0f, 0.0f});
    box.SetSizeDelta({0.0f, 0.0f});
    label->SetFontSize(kCaptionSize);
    label->Style().wrap = true;
    label->Style().bestFit = true;
    label->Style().bestFitMaxSize = kCaptionSize;
    // The font size has to be set before the width is asked, or the choice between the 36 and 60
    // high row would rest on another size.
    if (label->PreferredWidth() > kRowWidth) {
        row.SetHeight(kTwoLineRowHeight);
    }
}

// Each object's row, then its own subtree.
void CreatCSView::ParseObject(const Node& obj, const std::string& path) {
    for (int i = 0; i < obj.ChildCount(); ++i) {
        const Node& child = obj.Child(i);
        // The path is empty or ends in a slash, so names join directly: "Top" at the first level,
        // then "Top/Title" for its child. The template's root gets no row of its own.
        Node& row = MakeToggle(*m_ToggleList, {}, path + child.Name());
        FitCaption(row);
        AddOption(child, row, path);
        // The row's own toggle only carries the caption: no listener is attached to it, and its
        // box is hidden below.
        row.GetComponent<Toggle>()->SetIsOn(false);
        if (const Handle<Node> background = row.Find("Background")) {
            background->SetActive(false);
        }
        ParseObject(child, path + child.Name() + "/");
    }
}

// The object's own option starts off; the widgets' start on and selected. The options stand on
// the object's row, at fixed distances to its right.
void CreatCSView::AddOption(const Node& obj, Node& parent, const std::string& path) {
    Node& object = MakeToggle(parent, {kObjectOptionX, 0, 0}, UICode::kTypeOfObject);
    const SaveInfo self{UICode::kTypeOfObject, obj.Name(), path};
    object.GetComponent<Toggle>()->SetIsOn(false);
    // The listener is added after SetIsOn, so the starting state does not pass through Select. It
    // captures `self` by value because it runs after this function has returned.
    object.GetComponent<Toggle>()->m_OnValueChanged.AddListener(
        [this, self](bool on) { Select(self, on); });

    const std::pair<const char*, bool> kinds[] = {
        {"Text", obj.FindComponent<Text>() != nullptr},
        {"Button", obj.FindComponent<Button>() != nullptr},
        {"Dropdown", obj.FindComponent<Dropdown>() != nullptr},
        {"Image", obj.FindComponent<Image>() != nullptr}};
    float x = kFirstWidgetX;
    for (const auto& [kind, present] : kinds) {
        if (!present) {
            continue;
        }
        Node& option = MakeToggle(parent, {x, 0, 0}, kind);
        const SaveInfo info{kind, obj.Name(), path};
        // Called directly because the listener is attached only after SetIsOn(true). Without this
        // call the toggle would show on while the list lacked its entry.
        Select(info, true);
        option.GetComponent<Toggle>()->SetIsOn(true);
        option.GetComponent<Toggle>()->m_OnValueChanged.AddListener(
            [this, info](bool on) { Select(info, on); });
        // Only a kind that is present moves x on, so the options leave no gaps: Button and Image
        // alone stand at 420 and 540.
        x += kOptionStep;
    }
}

Node& CreatCSView::MakeToggle(Node& parent, Vector3 position, const std::string& label) {
    const Handle<Node> pattern = ToggleTemplate();
    Node& toggle = pattern ? pattern->Instantiate(parent) : Node::Create("Toggle", parent);
    // Callers use GetComponent<Toggle>() without a check, so a node without a Toggle, such as the
    // bare one made when the template is missing, gets it here.
    if (!toggle.FindComponent<Toggle>()) {
        toggle.AddComponent<Toggle>();
    }
    toggle.SetPosition(position);
    if (const Handle<Text> text = UIHelper::GetChild<Text>(toggle, "Label")) {
        text->SetText(label);
    }
    return toggle;
}

void CreatCSView::Select(const SaveInfo& info, bool selected) {
    // Removing first keeps an entry from being listed twice; selecting it again moves it to the
    // end.
    std::erase(m_CreateList, info);
    if (selected) {
        m_CreateList.push_back(info);
    }
}

bool CreatCSView::CreateCS() {
    if (!m_PrefabList) {
        return false;
    }
    const int chosen = m_PrefabList->Value();
    if (chosen < 0 || static_cast<size_t>(chosen) >= m_Views.size()) {
        return false;
    }
    const std::string name = NameOf(m_ViewPaths[static_cast<size_t>(chosen)]);
    const std::filesystem::path destination = CS_FILE_PATH + "/" + name + "_Test.h";
    // Tested before anything is written, so a file already there is kept and the user is told. A
    // template "a/b/Shop" leads to Shop_Test.h.
    if (std::filesystem::exists(destination)) {
        Debuger::Log("已存在该文件");
        Tell("已存在该文件：" + destination.string());
        return false;
    }
    if (!m_Views[static_cast<size_t>(chosen)]) {
        const std::string why = Unreadable(static_cast<size_t>(chosen));
        Debuger::LogError("{}", why);
        Tell(why);
        return false;
    }
    std::error_code error;
    // With an error_code this call reports failure without throwing, so control goes on to
    // Generate, whose false result is what the user hears about.
    std::filesystem::create_directories(destination.parent_path(), error);
    if (!UICode::Generate(name, m_Views[static_cast<size_t>(chosen)].Get(), destination,
                          m_CreateList)) {
        const std::string why = "写不了 " + destination.string();
        Debuger::LogError("{}", why);
        Tell(why);
        return false;
    }
    Debuger::Log("生成完毕");
    Tell("生成完毕：" + destination.string());
    return true;
}

}  // namespace lodestep::editor
