// Plays the clips of a controller on its node, going from state to state as its parameters say.
#pragma once

#include <memory>
#include <span>

#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/Puppet.h"
#include "engine/base/Signal.h"

namespace lodestep {

struct AnimatorController;
struct AnimatorState;

class Animator : public Component {
public:
    // Some animator has gone on from the named state, which is marked `notify`. Being deactivated
    // is not leaving. The listener may deactivate or destroy the animator's node.
    static Signal<Animator&, const std::string&>& OnStateExit();

    // In the controller's order. An unknown name, or one of another type, is harmless below.
    std::span<const AnimatorParameter> Parameters() const { return m_Parameters; }
    bool HasParameter(std::string_view name) const;
    // It stays set until a transition uses it or the animator is deactivated.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;

    // 0 freezes the clip; triggers still change the state.
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    // Empty without a controller.
    std::string_view StateName() const;
    // Plays on at once, taking at most one transition. Each frame does this after its updates.
    void Advance(float seconds);

    void DescribeFields(Fields& fields) override;
    void OnCreate() override;
    // Starts over in the default state.
    void OnEnable() override;
    // Gives every parameter its first value again.
    void OnDisable() override;

private:
    using Type = AnimatorParameter::Type;

    void ReadController(Fields& fields);
    const AnimatorParameter* Find(std::string_view name) const;
    void Set(std::string_view name, Type type, double value);
    double Get(std::string_view name, Type type) const;
    const AnimatorState& State() const;
    std::optional<size_t> TakeTransition();
    void Show();

    std::shared_ptr<const AnimatorController> m_Controller;
    std::vector<AnimatorParameter> m_Parameters;
    float m_Speed = 1.0f;
    size_t m_State = 0;
    double m_StateTime = 0.0;
    Puppet m_Puppet;
    Puppet::Style m_Style;
};

}  // namespace lodestep
