/*
 * Turns a controller's XML into the AnimatorController that animators share. WithBases first
 * merges the element with those it is built on, while everything is still XML, so that
 * ControllerReader sees one whole tree. The reader goes over the children twice: the first pass
 * declares states and parameters, the second resolves names into indices of those lists. A base
 * that cannot be loaded, or a controller without a state, gives null; lesser faults are logged and
 * reading goes on.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/assets/AssetCache.h"
#include "engine/base/Log.h"
#include "engine/templates/Fields.h"

namespace lodestep {
namespace {

// Deeper than this, controllers are taken to be built on each other in a circle.
constexpr int kDeepestBase = 8;

bool IsState(const XmlElement& element) {
    return element.m_Tag == "State";
}

// New states go first, so that their transitions are tried first.
XmlElement Extend(XmlElement base, XmlElement extension) {
    std::vector<XmlElement>& children = base.m_Children;
    const auto first = std::find_if(children.begin(), children.end(), IsState);
    // Pins the base's implicit default before new states push it from the front. With Idle and Run
    // in the base and Jump in the extension, the order becomes Jump, Idle, Run, and falling back
    // to index 0 would start in Jump. Done ahead of the extension's attributes, so that a default
    // given there can still take over.
    if (first != children.end() && !base.Find("default")) {
        base.Set({"default", std::string(first->Value("name")), first->m_Source});
    }
    for (XmlAttribute& attribute : extension.m_Attributes) {
        base.Set(std::move(attribute));
    }
    ptrdiff_t added = 0;
    for (XmlElement& child : extension.m_Children) {
        // A child with the same tag and name replaces the old one whole and in its place; their
        // contents are not merged. Old children without a name match nothing, so they are kept
        // beside the new ones.
        const auto same = std::find_if(children.begin(), children.end(), [&](const auto& old) {
            return old.m_Tag == child.m_Tag && old.Find("name") &&
                   old.Value("name") == child.Value("name");
        });
        if (same != children.end()) {
            *same = std::move(child);
        } else {
            // `added` keeps new states in their own order: the first goes to 0, the second to 1.
            // Other children go to the end.
            children.insert(IsState(child) ? children.begin() + added++ : children.end(),
                            std::move(child));
        }
    }
    return base;
}

// Resolves the base's own bases before extending it, so that the nearer file overrides the farther
// one. The first element has depth 0, so a chain of eight bases loads and a ninth is refused. One
// failure makes the whole chain fail.
std::optional<XmlElement> WithBases(XmlElement element, int depth = 0) {
    const auto path = element.Take("base");
    if (!path) {
        return element;
    }
    auto base = depth < kDeepestBase ? XmlElement::Load(path->m_Value) : std::nullopt;
    if (!base) {
        Log::Error("{}: cannot build on \"{}\"", path->m_Source, path->m_Value);
        return std::nullopt;
    }
    base = WithBases(std::move(*base), depth + 1);
    return base ? std::optional(Extend(std::move(*base), std::move(element))) : std::nullopt;
}

class ControllerReader {
public:
    AnimatorController Read(XmlElement& root) {
        Fields fields(root);
        std::vector<XmlElement> children = fields.TakeChildren();
        // Names first, as conditions and transitions may use those that come after them.
        for (XmlElement& child : children) {
            Declare(child);
        }
        // Counts State elements alone, in the order in which Declare added them, so the index fits
        // `m_Controller.states`.
        size_t state = 0;
        for (XmlElement& child : children) {
            if (IsState(child)) {
                ReadState(child, state++);
            } else if (child.m_Tag == "Variant") {
                ReadVariant(child);
            }
        }
        // A missing or unknown default means the first state. With no states the 0 points at
        // nothing, which AnimatorController::Read catches.
        m_Controller.defaultState = TakeState(root, "default").value_or(0);
        if (const auto sprite = root.Take("sprite")) {
            m_Controller.restSprite = SpriteChoice::Parse(sprite->m_Value, sprite->m_Source);
        }
        fields.ReportLeftovers();
        return std::move(m_Controller);
    }

private:
    // Reports unknown tags, as the second pass skips them silently. A state gets no more than its
    // name here; the rest waits for ReadState.
    void Declare(XmlElement& element) {
        using Type = AnimatorParameter::Type;
        if (IsState(element)) {
            Fields{element}("name", m_Controller.states.emplace_back().name);
        } else if (element.m_Tag == "Trigger") {
            DeclareParameter(element, Type::Trigger);
        } else if (element.m_Tag == "Float") {
            DeclareParameter(element, Type::Float);
        } else if (element.m_Tag == "Int") {
            DeclareParameter(element, Type::Int);
        } else if (element.m_Tag != "Variant") {
            Log::Error("{}: <{}> does not belong in a controller", element.m_Source, element.m_Tag);
        }
    }

    void DeclareParameter(XmlElement& element, AnimatorParameter::Type type) {
        Fields fields(element);
        std::string name;
        float value = 0.0f;
        fields("name", name);
        fields("value", value);
        fields.ReportLeftovers();
        m_Controller.parameters.push_back({name, type, value});
    }

    void ReadVariant(XmlElement& element) {
        AnimatorVariant& variant = m_Controller.variants.emplace_back();
        variant.condition = TakeCondition(element, "when").value_or(Condition());
        Fields fields(element);
        fields("suffix", variant.suffix);
        fields("turn", variant.turn);
        // Stays empty unless written, which keeps "says nothing about mirroring" apart from an
        // explicit false.
        if (bool mirror = false; fields("mirror", mirror)) {
            variant.mirror = mirror;
        }
        fields.ReportLeftovers();
    }

    void ReadState(XmlElement& element, size_t index) {
        AnimatorState& state = m_Controller.states[index];
        Fields fields(element);
        // The state's own attributes must be taken before ReadClipsAndTransitions, which ends by
        // reading the same element as a clip and reporting what is left over.
        const auto entry = TakeCondition(element, "on");
        const auto next = TakeState(element, "next");
        const bool saysRestart = fields("restart", state.restarts);
        fields("notify", state.notifiesExit);
        ReadClipsAndTransitions(element, state);

        // Comes after the written transitions, and waits for the end of the clip without any
        // condition.
        if (next) {
            state.transitions.push_back({*next, {}, true});
        }
        // Needs the clips and the transition made from `next`, so it cannot run earlier.
        WarnOfAStateWithoutEnd(element, state, index);
        if (entry) {
            m_Controller.fromAnyState.push_back({index, *entry});
        }
        // Unless the file decides, a state restarts only if entering it takes a trigger and its
        // own clip ends. A condition like "Speed>0" can hold frame after frame and would keep
        // throwing the state back to its start; "Hit" is used up by one entry. "Hit | Speed>0"
        // does not restart either, as its second alternative needs no trigger.
        if (entry && !saysRestart) {
            state.restarts = entry->NeedsTrigger() && !state.clips.back().clip.timing.loop;
        }
    }

    void ReadClipsAndTransitions(XmlElement& element, AnimatorState& state) {
        for (XmlElement& child : Fields(element).TakeChildren()) {
            if (child.m_Tag == "Transition") {
                ReadTransition(child, state);
            } else if (child.m_Tag == "Clip") {
                // Must happen before the state's element is read as a clip below, which uses up
                // these attributes.
                InheritTiming(child, element);
                const auto condition = TakeCondition(child, "when");
                state.clips.push_back({condition.value_or(Condition()), Clip::Read(child)});
            } else {
                // Keys and tracks belong to the state's own clip, so they are handed back for
                // Clip::Read, which also reports strangers.
                element.m_Children.push_back(std::move(child));
            }
        }
        // The state's own clip is added even if nothing describes it, so `clips` is never empty
        // and its last entry is the fallback that ClipFor relies on.
        state.clips.push_back({{}, Clip::Read(element)});
    }

    // A state that lasts no time and goes on to itself at its end starts again in every frame: a
    // pose that never moves, and an exit told each frame, which a length of 0 is seldom meant as.
    static void WarnOfAStateWithoutEnd(const XmlElement& element, const AnimatorState& state,
                                       size_t index) {
        // One choice with a length, or one that loops, is enough to keep the warning away, as the
        // state can then last.
        const bool lastsNoTime =
            std::ranges::all_of(state.clips, [](const AnimatorState::Choice& choice) {
                return choice.clip.timing.length <= 0.0f && !choice.clip.timing.loop;
            });
        const bool goesOnToItself =
            std::ranges::any_of(state.transitions, [index](const AnimatorTransition& transition) {
                return transition.target == index && transition.atEnd &&
                       transition.condition.IsAlways();
            });
        if (lastsNoTime && goesOnToItself) {
            Log::Warning(
                "{}: the state \"{}\" lasts no time and goes on to itself at its end, so it starts "
                "again in every frame; give it a length, or a condition to leave by",
                element.m_Source, state.name);
        }
    }

    static void InheritTiming(XmlElement& clip, const XmlElement& state) {
        // Copies just what the clip leaves out: with length 0.5 and loop on the state, a clip of
        // length 0.2 keeps its 0.2 and loops.
        for (const std::string_view name : {"length", "loop", "ease"}) {
            if (const XmlAttribute* attribute = state.Find(name); attribute && !clip.Find(name)) {
                clip.Set(*attribute);
            }
        }
    }

    void ReadTransition(XmlElement& element, AnimatorState& state) {
        const auto target = TakeState(element, "to");
        const auto condition = TakeCondition(element, "when");
        // Without a condition the transition waits for the end of the clip; with one it is taken
        // as soon as that holds. An explicit `atEnd` overrides both.
        bool atEnd = !condition;
        Fields fields(element);
        fields("atEnd", atEnd);
        fields.ReportLeftovers();
        if (target) {
            state.transitions.push_back({*target, condition.value_or(Condition()), atEnd});
        } else {
            Log::Error("{}: the transition leads nowhere", element.m_Source);
        }
    }

    // Gives nothing both for an absent attribute and for a malformed one, but logs only the
    // latter. Parsing may append triggers to the parameters.
    std::optional<Condition> TakeCondition(XmlElement& element, std::string_view name) {
        const auto attribute = element.Take(name);
        if (!attribute) {
            return std::nullopt;
        }
        auto condition = Condition::Parse(attribute->m_Value, m_Controller.parameters);
        if (!condition) {
            Log::Error("{}: bad condition \"{}\"", attribute->m_Source, attribute->m_Value);
        }
        return condition;
    }

    // Relies on Declare having named every state. Of two states with one name, the first is found.
    std::optional<size_t> TakeState(XmlElement& element, std::string_view name) const {
        const auto attribute = element.Take(name);
        if (!attribute) {
            return std::nullopt;
        }
        for (size_t i = 0; i < m_Controller.states.size(); ++i) {
            if (m_Controller.states[i].name == attribute->m_Value) {
                return i;
            }
        }
        Log::Error("{}: there is no state \"{}\"", attribute->m_Source, attribute->m_Value);
        return std::nullopt;
    }

    AnimatorController m_Controller;
};

}  // namespace

const Clip& AnimatorState::ClipFor(std::span<const AnimatorParameter> parameters) const {
    // The search stops short of the last clip, so when no condition holds it yields that one
    // without testing it. `clips` must not be empty.
    return std::find_if(clips.begin(), clips.end() - 1,
                        [&](const Choice& choice) { return choice.condition.Holds(parameters); })
        ->clip;
}

std::shared_ptr<const AnimatorController> AnimatorController::Read(XmlElement element) {
    auto whole = WithBases(std::move(element));
    if (!whole) {
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>(ControllerReader().Read(*whole));
    if (controller->states.empty()) {
        Log::Error("{}: the controller has no state", whole->m_Source);
        return nullptr;
    }
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
    static AssetCache<const AnimatorController> cache;
    return cache.Get(path, [](std::string_view file) {
        auto root = XmlElement::Load(file);
        return root && root->m_Tag == "Controller" ? Read(std::move(*root)) : nullptr;
    });
}

bool ParseField(std::string_view path, std::shared_ptr<const AnimatorController>& controller) {
    controller = AnimatorController::Load(path);
    return controller != nullptr;
}

}  // namespace lodestep
