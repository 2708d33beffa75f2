/*
 * Plays a controller's states on a node. Setters only change parameters; Advance, called on the
 * world's animate signal, moves the clock, takes at most one transition and has the puppet show
 * the resulting clip. The controller holds the states and starting parameters, while each animator
 * keeps its own parameter values, state and time. Enabling starts again from the default state,
 * and disabling restores the parameters.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/objects/World.h"
#include "engine/templates/Fields.h"

namespace lodestep {

Signal<Animator&, const std::string&>& Animator::OnStateExit() {
    static Signal<Animator&, const std::string&> signal;
    return signal;
}

const AnimatorParameter* Animator::Find(std::string_view name) const {
    const auto found = std::find_if(m_Parameters.begin(), m_Parameters.end(),
                                    [&](const auto& parameter) { return parameter.name == name; });
    return found == m_Parameters.end() ? nullptr : &*found;
}

bool Animator::HasParameter(std::string_view name) const {
    return Find(name) != nullptr;
}

// An unknown name or a parameter of another type is ignored. Find returns a const pointer, so its
// offset gives the index of the element to write.
void Animator::Set(std::string_view name, Type type, double value) {
    if (const AnimatorParameter* parameter = Find(name); parameter && parameter->type == type) {
        m_Parameters[parameter - m_Parameters.data()].value = value;
    }
}

// Gives 0 for an unknown name or a type mismatch, so callers cannot tell these from a real 0.
double Animator::Get(std::string_view name, Type type) const {
    const AnimatorParameter* parameter = Find(name);
    return parameter && parameter->type == type ? parameter->value : 0.0;
}

void Animator::SetTrigger(std::string_view name) {
    Set(name, Type::Trigger, 1.0);
}

void Animator::ResetTrigger(std::string_view name) {
    Set(name, Type::Trigger, 0.0);
}

void Animator::SetFloat(std::string_view name, float value) {
    Set(name, Type::Float, value);
}

void Animator::SetInteger(std::string_view name, int value) {
    Set(name, Type::Int, value);
}

float Animator::GetFloat(std::string_view name) const {
    return static_cast<float>(Get(name, Type::Float));
}

int Animator::GetInteger(std::string_view name) const {
    return TruncateToInt(Get(name, Type::Int));
}

// Needs a controller; callers check m_Controller first.
const AnimatorState& Animator::State() const {
    return m_Controller->states[m_State];
}

std::string_view Animator::StateName() const {
    return m_Controller ? std::string_view(State().name) : std::string_view();
}

void Animator::Advance(float seconds) {
    if (!m_Controller || !IsRunning()) {
        return;
    }
    m_StateTime += seconds * m_Speed;
    // Refers to the state inside the controller, not to m_State, so it still names the old state
    // after the switch below.
    const AnimatorState& before = State();
    const auto target = TakeTransition();
    if (target) {
        m_State = *target;
        // The new state starts at 0, so time left over from the old clip is not carried across.
        m_StateTime = 0.0;
    }
    Show();
    // Listeners are told last, when the new state is already set and shown.
    if (target && before.notifiesExit) {
        OnStateExit().Invoke(*this, before.name);
    }
}

std::optional<size_t> Animator::TakeTransition() {
    // A trigger for the state that is playing is used up even when it does not start it over.
    for (const AnimatorTransition& transition : m_Controller->fromAnyState) {
        if (transition.condition.Consume(m_Parameters) &&
            (transition.target != m_State || State().restarts)) {
            return transition.target;
        }
    }
    // Measured against the clip that the current parameters select. With a length of 0.5, a time
    // of 0.4 has not ended and 0.5 has.
    const bool hasEnded = m_StateTime >= State().ClipFor(m_Parameters).timing.length;
    for (const AnimatorTransition& transition : State().transitions) {
        // The time is tested first, so a trigger awaited by an atEnd transition is not used up
        // before the clip ends. The first match in list order wins.
        if ((hasEnded || !transition.atEnd) && transition.condition.Consume(m_Parameters)) {
            return transition.target;
        }
    }
    return std::nullopt;
}

// Suffixes and turn are rebuilt from the variants that hold now: suffixes pile up in list order
// and turns add up, so 90 and 45 give 135.
void Animator::Show() {
    m_Style.suffixes.clear();
    m_Style.turn = 0.0f;
    m_Style.restSprite = m_Controller->restSprite ? &*m_Controller->restSprite : nullptr;
    for (const AnimatorVariant& variant : m_Controller->variants) {
        if (!variant.condition.Holds(m_Parameters)) {
            continue;
        }
        if (!variant.suffix.empty()) {
            m_Style.suffixes.push_back(variant.suffix);
        }
        // Mirror is not reset like the others: with no variant setting it, the last facing stays
        // until OnEnable clears it.
        m_Style.mirror = variant.mirror.value_or(m_Style.mirror);
        m_Style.turn += variant.turn;
    }
    const Clip& clip = State().ClipFor(m_Parameters);
    m_Puppet.Show(GetNode(), clip, clip.TimeAfter(m_StateTime), m_Style);
}

void Animator::OnCreate() {
    World::Current().m_OnAnimate.AddListener(*this, [this] { Advance(Time::DeltaTime()); });
}

void Animator::OnEnable() {
    if (m_Controller) {
        m_State = m_Controller->defaultState;
        m_StateTime = 0.0;
        m_Style.mirror = false;
        Show();
    }
}

void Animator::OnDisable() {
    if (m_Controller) {
        // Drops values and triggers set so far, so none of them fires on the next enable.
        m_Parameters = m_Controller->parameters;
        m_Puppet.Relax(GetNode());
    }
}

void Animator::DescribeFields(Fields& fields) {
    fields("speed", m_Speed);
    if (std::string prefix; fields("sprites", prefix)) {
        m_Puppet.SetSpritePrefix(prefix);
    }
    if (fields.IsReading()) {
        ReadController(fields);
    }
}

// What is nested in the component's element extends the controller it names, or stands for one.
void Animator::ReadController(Fields& fields) {
    XmlElement own{.m_Children = fields.TakeChildren()};
    if (own.m_Children.empty()) {
        fields("controller", m_Controller);
    } else {
        own.m_Source = own.m_Children.front().m_Source;
        if (std::string base; fields("controller", base)) {
            // Named as the base, the controller is extended by the nested elements instead of
            // being used directly.
            own.Set({"base", base, own.m_Source});
        }
        m_Controller = AnimatorController::Read(std::move(own));
    }
    if (m_Controller) {
        // Each animator works on its own copy, as triggers and values differ between nodes sharing
        // a controller.
        m_Parameters = m_Controller->parameters;
        m_State = m_Controller->defaultState;
    }
}

}  // namespace lodestep
