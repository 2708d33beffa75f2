/*
 * Tells the script state which methods of nodes, graphics and controls a script may call, and
 * under which names. BindWidgets is the entry: it runs the three Bind functions, then adds a
 * module of UIHelper functions. An entry is either a member function as it is, or a callable that
 * takes the object as its first parameter, such as FindComponent and the lambdas that Listener and
 * Setter make. Nothing is kept here between calls; it all goes into the ScriptState passed in.
 */
#include "engine/objects/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"
#include "ui/UIHelper.h"
#include "ui/script/ScriptBinder.h"
#include "ui/script/UiBindings.h"
#include "ui/widgets/ButtonCustom.h"
#include "ui/widgets/UIClickEvent.h"

namespace lodestep {
namespace {

// By the name of its class, as in templates.
Handle<Component> FindComponent(Node& node, std::string_view className) {
    // The first match wins. The walk has no early stop, so `found` is tested to keep a later
    // component of the same class from replacing it. With no match the handle stays empty.
    Handle<Component> found;
    node.ForEachComponent<Component>([&](Component& component) {
        // typeid on a polymorphic object gives its actual class, so base classes do not count: on
        // a node whose one button is a ButtonCustom, "Button" finds nothing and "ButtonCustom"
        // finds it.
        if (!found && TypeName(typeid(component)) == className) {
            found = component;
        }
    });
    return found;
}

// Turns a signal member into a method that adds a listener. What is captured is a pointer to the
// member, not one widget's signal, so a single entry serves all widgets of the class. Params come
// from the signal's type and fix what the listener is given.
template <class Widget, class... Params>
auto Listener(Signal<Params...> Widget::*signal) {
    return [signal](Widget& widget, std::function<void(Params...)> listener) {
        (widget.*signal).AddListener(std::move(listener));
    };
}

// Unlike Listener, this assigns: a slot holds one callback, so a second call from a script drops
// the first, even one that C++ code had set.
template <class Widget>
auto Setter(CallbackSlot<> Widget::*slot) {
    return
        [slot](Widget& widget, CommonVoidDelegate callback) { widget.*slot = std::move(callback); };
}

void BindNodes(ScriptState& state) {
    ScriptClass<Node>(state)
        .Method("Name", &Node::Name)
        .Method("Active", &Node::Active)
        .Method("SetActive", &Node::SetActive)
        .Method("Parent", &Node::Parent)
        .Method("Find", &Node::Find)
        .Method("ChildCount", &Node::ChildCount)
        .Method("Child", &Node::Child)
        .Method("SetAsLastSibling", &Node::SetAsLastSibling)
        .Method("LocalPosition", &Node::LocalPosition)
        .Method("SetLocalPosition", &Node::SetLocalPosition)
        .Method("AnchoredPosition", &Node::AnchoredPosition)
        .Method("SetAnchoredPosition", &Node::SetAnchoredPosition)
        .Method("LocalScale", &Node::LocalScale)
        .Method("SetLocalScale", &Node::SetLocalScale)
        .Method("Size", &Node::Size)
        .Method("SetSize", &Node::SetSize)
        .Method("Destroy", &Node::Destroy)
        .Method("GetComponent", FindComponent);
    ScriptClass<Component>(state)
        .Method("GetNode", &Component::GetNode)
        .Method("Enabled", &Component::Enabled)
        .Method("SetEnabled", &Component::SetEnabled);
}

void BindGraphics(ScriptState& state) {
    ScriptClass<Graphic>(state)
        .Method("GetColor", &Graphic::GetColor)
        .Method("SetColor", &Graphic::SetColor)
        .Method("SetAlpha", &Graphic::SetAlpha);
    ScriptClass<Text>(state)
        .Method("GetText", &Text::GetText)
        .Method("SetText", &Text::SetText)
        .Method("FontSize", &Text::FontSize)
        .Method("SetFontSize", &Text::SetFontSize);
    ScriptClass<Image>(state)
        .Method("SpriteName", &Image::SpriteName)
        .Method("FillAmount", &Image::FillAmount)
        .Method("SetFillAmount", &Image::SetFillAmount);
}

void BindControls(ScriptState& state) {
    ScriptClass<Control>(state)
        .Method("Interactable", &Control::Interactable)
        .Method("SetInteractable", &Control::SetInteractable);
    ScriptClass<Button>(state).Method("OnClick", Listener(&Button::m_OnClick));
    ScriptClass<Toggle>(state)
        .Method("IsOn", &Toggle::IsOn)
        .Method("SetIsOn", &Toggle::SetIsOn)
        .Method("OnValueChanged", Listener(&Toggle::m_OnValueChanged));
    ScriptClass<Slider>(state)
        .Method("Value", &Slider::Value)
        .Method("SetValue", &Slider::SetValue)
        .Method("OnValueChanged", Listener(&Slider::m_OnValueChanged));
    ScriptClass<InputField>(state)
        .Method("GetText", &InputField::GetText)
        .Method("SetText", &InputField::SetText)
        .Method("OnValueChanged", Listener(&InputField::m_OnValueChanged))
        .Method("OnEndEdit", Listener(&InputField::m_OnEndEdit));
    // Setting OnClickDown or OnClickUp from a script also silences onClickDownArg or onClickUpArg,
    // which run only while their partner is unset.
    ScriptClass<UIClickEvent>(state)
        .Method("OnClickDown", Setter(&UIClickEvent::onClickDown))
        .Method("OnClickUp", Setter(&UIClickEvent::onClickUp))
        .Method("OnClickLong", Setter(&UIClickEvent::onClickLong));
    // Nothing bound here turns on m_bUseLongDown, which starts false, so OnClickLong stays quiet
    // unless the template's longPress field or C++ code sets it.
    ScriptClass<ButtonCustom>(state)
        .Method("OnClickUp", Setter(&ButtonCustom::onClickUp))
        .Method("OnClickLong", Setter(&ButtonCustom::onClickLong));
}

}  // namespace

void BindWidgets(ScriptState& state) {
    BindNodes(state);
    BindGraphics(state);
    BindControls(state);
    ScriptModule(state, "UIHelper")
        .Function("CloneTemplate", &UIHelper::CloneTemplate)
        .Function("SetImage", &UIHelper::SetImage)
        .Function("SetIcon", &UIHelper::SetIcon)
        .Function("UseGreyToImage", &UIHelper::UseGreyToImage)
        .Function("GetLanguageText", &UIHelper::GetLanguageText)
        .Function("ShowStateByOffTime", &UIHelper::ShowStateByOffTime)
        .Function("GetTimeWithInGame", &UIHelper::GetTimeWithInGame);
}

}  // namespace lodestep
