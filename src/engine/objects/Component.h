// A piece of behaviour or looks that lives on a Node and hears the frame loop.
#pragma once

#include <concepts>
#include <cstdint>

#include "engine/base/Handle.h"

namespace lodestep {

class Fields;
class Node;

class Component : public Object {
public:
    Component() = default;
    // Copying is how templates are instanced: the copy belongs to no node and has not begun.
    Component(const Component& other) : Object(other), m_Enabled(other.m_Enabled) {}
    Component& operator=(const Component&) = delete;

    // Not available in a constructor: use OnCreate.
    Node& GetNode() const { return *m_Node; }

    // The component's own switch, apart from whether its node is active.
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on a node that is active in the scene.
    bool IsRunning() const { return m_Running; }

    // Removes the component from its node at the end of the frame.
    void Destroy();
    void DestroyNow();

    // Lists what a template may set, a line a field. See engine/templates/Fields.h.
    virtual void DescribeFields(Fields&) {}

    // Once, as soon as the node is active in the scene, even if the component is disabled.
    virtual void OnCreate() {}
    // On every change of IsRunning.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before the first of the updates below.
    virtual void OnStart() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // Only if OnCreate has run. Handles to the dying nodes and components still work here.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class World;

    enum Phase : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

    // A component is visited only in the phases that its class overrides.
    template <typename T>
    static constexpr uint8_t PhasesOf() {
        using Inherited = void (Component::*)();
        constexpr bool skipsFixed = requires {
            { &T::FixedUpdate } -> std::same_as<Inherited>;
        };
        constexpr bool skipsUpdate = requires {
            { &T::Update } -> std::same_as<Inherited>;
        };
        constexpr bool skipsLate = requires {
            { &T::LateUpdate } -> std::same_as<Inherited>;
        };
        return (skipsFixed ? 0 : kFixedUpdate) | (skipsUpdate ? 0 : kUpdate) |
               (skipsLate ? 0 : kLateUpdate);
    }

    // Runs whichever callbacks bring the component in line with its switches.
    void Synchronise();
    void StartIfDue();
    void Finish();
    void Call(void (Component::*callback)());

    Node* m_Node = nullptr;
    uint8_t m_Phases = 0;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Running = false;
    bool m_Started = false;
    bool m_Finished = false;
};

}  // namespace lodestep
