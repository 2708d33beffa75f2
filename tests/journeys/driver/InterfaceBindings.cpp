/*
 * Resolves slash-separated widget paths to live nodes for a script, and posts raw input. A path
 * starts below the canvas and passes through shown nodes only; the queries for texts, pictures and
 * toggles build on that lookup and throw when it fails. Hit tests tell which widgets a press would
 * reach, and text layout is checked against masks to tell what can be read. The input functions
 * look at no widget, so a script first asks for a point and then posts the press.
 */
#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/widgets/HeldTrees.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/WidgetTree.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/pointer/HitTest.h"
#include "engine/widgets/pointer/PointerHandler.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/Markup.h"
#include "engine/widgets/text/Text.h"
#include "journeys/driver/Bindings.h"
#include "support/HudCover.h"
#include "ui/GUIManager.h"
#include "ui/script/ScriptBinder.h"

namespace lodestep {

namespace {

// The subject, a path or a key's name, opens the message, as in "Bag/Close is not shown". As it
// never returns, callers may use the value they have just checked.
[[noreturn]] void Refuse(std::string_view subject, std::string_view complaint) {
    throw std::runtime_error(fmt::format("{} {}", subject, complaint));
}

// Keeps the order of the children, so the places that "#n" counts and the number that "count"
// gives agree. A doomed child is left out even while it is still active.
std::vector<Handle<Node>> ShownChildren(const Node& parent) {
    std::vector<Handle<Node>> shown;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        if (Node& child = parent.Child(i); child.ActiveInScene() && !child.IsDoomed()) {
            shown.emplace_back(child);
        }
    }
    return shown;
}

// The first shown child of that name; "#2" is the second shown child, whatever its name.
Handle<Node> ShownChild(const Node& parent, std::string_view step) {
    // Places count from 1, so the 0 of a plain name matches none of them and only the name
    // decides. With the shown children A, B and C, "#2" passes A at place 1 and returns B at place
    // 2.
    const std::optional<int> wanted = step.starts_with('#') ? ParseInt(step.substr(1)) : 0;
    int place = 0;
    for (const Handle<Node>& child : ShownChildren(parent)) {
        if (++place == wanted || child->Name() == step) {
            return child;
        }
    }
    return nullptr;
}

// Once a step finds nothing, the node stays null through the remaining steps, so a missing parent
// gives null just as a missing leaf does.
Handle<Node> FindShown(std::string_view path) {
    Handle<Node> node = GUIManager::CanvasNode();
    for (const std::string_view step : Split(path, '/')) {
        node = node ? ShownChild(*node, step) : nullptr;
    }
    return node;
}

Node& Shown(std::string_view path) {
    const Handle<Node> node = FindShown(path);
    if (!node) {
        Refuse(path, "is not shown");
    }
    return *node;
}

template <class Widget>
Widget& ShownWidget(std::string_view path) {
    const Handle<Widget> widget = Shown(path).GetComponent<Widget>();
    if (!widget) {
        Refuse(path, "has no " + TypeName(typeid(Widget)));
    }
    return *widget;
}

std::vector<std::string> TextsBelow(std::string_view path) {
    std::vector<std::string> texts;
    for (const Handle<Text>& text : Shown(path).GetComponentsInChildren<Text>()) {
        // A Text that is not running is skipped, so the list can be empty even where the tree
        // holds Text widgets.
        if (text->IsRunning()) {
            texts.push_back(text->GetText());
        }
    }
    return texts;
}

std::string TextOf(std::string_view path) {
    // A field's own text comes before the Text widgets below it, so an empty field gives an empty
    // string instead of the complaint below.
    if (const Handle<InputField> field = Shown(path).GetComponent<InputField>()) {
        return field->GetText();
    }
    const std::vector<std::string> texts = TextsBelow(path);
    if (texts.empty()) {
        Refuse(path, "shows no text");
    }
    return texts.front();
}

// Shown, but kept off the screen until what it draws is ready.
bool IsHeld(std::string_view path) {
    // Goes from the node up to the root, since holding any ancestor holds the widget too.
    for (Handle<Node> node = Shown(path); node; node = node->Parent()) {
        if (HeldTrees::IsHeld(*node)) {
            return true;
        }
    }
    return false;
}

// The middle of the node's own rectangle, taken through its world transform, so moved or scaled
// parents are accounted for. It does not tell whether anything covers that point; Aim does.
Vector2 Centre(std::string_view path) {
    const Node& node = Shown(path);
    return node.LocalToWorld().Point(node.LocalRect().Center());
}

Vector2 Aim(std::string_view path) {
    const Handle<Graphic> hit = TopGraphicAt(Centre(path));
    if (!hit) {
        Refuse(path, "is out of reach: a press there hits nothing");
    }
    // A hit on something below the widget counts as well, as the topmost graphic of a button may
    // be its label or icon.
    if (!hit->GetNode().IsWithin(Shown(path))) {
        Refuse(path, "is covered by " + hit->GetNode().Path());
    }
    return Centre(path);
}

// A line of a text as the player reads it: whole when none of it is cut off by a mask around it.
struct ReadLine {
    std::string m_Text;
    bool m_IsWhole = false;
};

// Whether the screen point lies inside every mask at and above the node.
bool IsInsideMasks(const Node& node, Vector2 point) {
    // One mask that leaves the point out settles it; otherwise the question passes to the parent,
    // and a node without a parent ends it with true.
    if (FindEnabled<Mask>(node) && !ContainsScreenPoint(node, point)) {
        return false;
    }
    const Handle<Node> parent = node.Parent();
    return !parent || IsInsideMasks(*parent, point);
}

// The lines of the text that show at least in part, as drawn: an ellipsis where it ends one.
std::vector<ReadLine> LinesRead(std::string_view path) {
    const Text& text = ShownWidget<Text>(path);
    const TextLayout& layout = text.Layout();
    // Tags are parsed out only where the style uses markup, so that index i stands for the same
    // character here and in the layout.
    const std::vector<StyledCharacter> characters =
        text.Style().markup ? ParseMarkup(text.GetText()) : Unstyled(text.GetText());
    const Affine toScreen = text.GetNode().LocalToWorld();
    std::vector<ReadLine> lines;
    // Has no value at first, so the first character opens a line; the endLine call there adds
    // nothing, as nothing has been seen yet.
    std::optional<float> baseline;
    std::u32string shown;
    bool isWhole = true;
    bool isSeen = false;
    const auto endLine = [&] {
        // A line that is masked out entirely is dropped, but its state is reset all the same, or
        // it would leak into the next line.
        if (isSeen) {
            lines.push_back({EncodeUtf8(shown), isWhole});
        }
        shown.clear();
        isWhole = true;
        isSeen = false;
    };
    for (size_t i = 0; i < layout.Characters().size() && i < characters.size(); ++i) {
        const PlacedCharacter& placed = layout.Characters()[i];
        if (baseline != placed.pen.y) {
            endLine();
            baseline = placed.pen.y;
        }
        const char32_t code = placed.shownCode.value_or(characters[i].code);
        // Hidden characters and white space are neither added nor tested against the masks, so a
        // line drawn as "Go now" is returned as "Gonow", and a script has to compare it in that
        // form.
        if (placed.hidden || IsWhiteSpace(code)) {
            continue;
        }
        shown += code;
        // The character's cell, less half a unit all round, which rounding may put across an edge.
        const float below = placed.size * (Font::kLineHeight - Font::kAscent) - 0.5f;
        const float above = placed.size * Font::kAscent - 0.5f;
        // Offsets from the pen, which sits on the baseline: an advance of 12 gives a box from 0.5
        // to 11.5 across.
        const float left = 0.5f;
        const float right = placed.advance - 0.5f;
        int inside = 0;
        for (const Vector2 corner : {Vector2(left, -below), Vector2(right, -below),
                                     Vector2(left, above), Vector2(right, above)}) {
            inside += IsInsideMasks(text.GetNode(), toScreen.Point(placed.pen + corner)) ? 1 : 0;
        }
        // One corner inside makes the line seen, while a whole line needs all four corners of each
        // tested character. With two of four inside, the line is listed but not whole, and stays
        // so until endLine resets it.
        isSeen = isSeen || inside > 0;
        isWhole = isWhole && inside == 4;
    }
    // No change of baseline follows the last line, so it is closed here.
    endLine();
    return lines;
}

// A widget that a press would reach, and where to press it.
struct Target {
    std::string m_Path;
    Vector2 m_Point{0.0f};
};

// Every shown widget that hears the pointer and is not covered at its centre, as a random player
// would find them.
std::vector<Target> Targets() {
    std::vector<Target> targets;
    for (const Handle<Component>& component :
         GUIManager::CanvasNode().GetComponentsInChildren<Component>()) {
        const Node& node = component->GetNode();
        // The test is per component, so a node with two running pointer handlers is listed twice.
        if (!component->IsRunning() || !dynamic_cast<const PointerHandler*>(component.Get()) ||
            node.IsDoomed()) {
            continue;
        }
        const Vector2 point = node.LocalToWorld().Point(node.LocalRect().Center());
        const Handle<Graphic> hit = TopGraphicAt(point);
        // The same rule as in Aim, but a widget that fails it is left out instead of raising an
        // error.
        if (hit && hit->GetNode().IsWithin(node)) {
            targets.push_back({node.Path(), point});
        }
    }
    return targets;
}

// The path of the picture at or below the widget that hides that point of the screen, if any.
// Without an alpha, the one under which a figure shows through.
std::optional<std::string> CoverAtPath(std::string_view path, Vector2 point,
                                       const Value& seeThrough) {
    const Handle<Node> top = FindShown(path);
    const float alpha = seeThrough.IsNull() ? kSeeThrough : seeThrough.Float();
    return top ? CoverAt(*top, point, alpha) : std::nullopt;
}

Key KeyNamed(std::string_view name) {
    // Must stay in the order of Key from Space on, because the position found is added to
    // Key::Space: "return" at position 2 becomes Key::Space + 2. The assertion below checks the
    // number of names, not their order.
    constexpr std::string_view kNamed[] = {"space",  "escape", "return", "tab",     "backspace",
                                           "delete", "left",   "right",  "up",      "down",
                                           "home",   "end",    "shift",  "control", "alt"};
    static_assert(std::size(kNamed) == size_t(Key::Count) - size_t(Key::Space));
    const std::string lower = ToLower(name);
    // Relies on Key starting with the letters in alphabetical order from 0, so that "c" or "C"
    // becomes 2.
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') {
        return static_cast<Key>(lower[0] - 'a');
    }
    const auto* found = std::find(std::begin(kNamed), std::end(kNamed), lower);
    if (found == std::end(kNamed)) {
        Refuse(name, "is not a key");
    }
    return static_cast<Key>(static_cast<int>(Key::Space) + (found - std::begin(kNamed)));
}

// Without a finger's number it is the mouse.
auto PointerPoster(PointerInput::Phase phase) {
    return [phase](Vector2 point, const Value& finger) {
        Input::Post(PointerInput{phase, point, finger.IsNull() ? kPrimaryMouse : finger.Int()});
    };
}

// Of the queries that take a path, "shown" and "cover_at" accept one that leads nowhere; the
// others raise an error, so a script that waits for a widget has to ask "shown" first.
void BindWidgetQueries(ScriptState& state) {
    using Path = std::string_view;
    BindGlobal(state, "shown", [](Path path) { return static_cast<bool>(FindShown(path)); });
    BindGlobal(state, "held", &IsHeld);
    BindGlobal(state, "node", &Shown);
    BindGlobal(state, "count", [](Path path) { return ShownChildren(Shown(path)).size(); });
    BindGlobal(state, "text", &TextOf);
    BindGlobal(state, "texts", &TextsBelow);
    BindGlobal(state, "sprite", [](Path path) { return ShownWidget<Image>(path).SpriteName(); });
    BindGlobal(state, "fill", [](Path path) { return ShownWidget<Image>(path).FillAmount(); });
    BindGlobal(state, "is_on", [](Path path) { return ShownWidget<Toggle>(path).IsOn(); });
    BindGlobal(state, "centre", &Centre);
    ScriptClass<ReadLine>(state)
        .Field("text", &ReadLine::m_Text)
        .Field("whole", &ReadLine::m_IsWhole);
    BindGlobal(state, "lines_read", &LinesRead);
    BindGlobal(state, "aim", &Aim);
    BindGlobal(state, "cover_at", &CoverAtPath);
    ScriptClass<Target>(state).Field("path", &Target::m_Path).Field("point", &Target::m_Point);
    BindGlobal(state, "targets", &Targets);
}

// Each function posts a single event, so a full key press or click takes a down and an up from the
// script. Typed text is an event of its own and presses no keys.
void BindInput(ScriptState& state) {
    using Name = std::string_view;
    BindGlobal(state, "key_down", [](Name key) { Input::Post(KeyInput{KeyNamed(key), true}); });
    BindGlobal(state, "key_up", [](Name key) { Input::Post(KeyInput{KeyNamed(key), false}); });
    BindGlobal(state, "type_text", [](const std::string& text) { Input::Post(TextInput{text}); });
    BindGlobal(state, "pointer_down", PointerPoster(PointerInput::Phase::Down));
    BindGlobal(state, "pointer_move", PointerPoster(PointerInput::Phase::Move));
    BindGlobal(state, "pointer_up", PointerPoster(PointerInput::Phase::Up));
    BindGlobal(state, "wheel", [](float notches) { Input::Post(WheelInput{notches}); });
}

}  // namespace

void BindInterface(ScriptState& state) {
    BindWidgetQueries(state);
    BindInput(state);
}

// Names only the direct children of the canvas, each followed by a space; with none shown the
// result is empty.
std::string DescribeShownViews() {
    std::string names;
    for (const Handle<Node>& view : ShownChildren(GUIManager::CanvasNode())) {
        names += view->Name() + " ";
    }
    return names;
}

}  // namespace lodestep
