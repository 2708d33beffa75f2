// Base of a component that exists once in a World, and is made on first use.
#pragma once

#include "engine/base/Guard.h"
#include "engine/objects/World.h"

namespace lodestep {

template <class T>
class IMonoSingleton : public Component {
public:
    // Empty for the rest of the World's life once the instance has been destroyed.
    static Handle<T> Instance() {
        if (!World::Exists() || m_IsApplicationQuitting) {
            return nullptr;
        }
        if (!m_Instance) {
            m_Instance = World::Current().Root().template GetComponentInChildren<T>();
        }
        if (!m_Instance) {
            Node& node = Node::Create(TypeName(typeid(T)));
            node.KeepAcrossScenes();
            m_Instance = node.AddComponent<T>();
        }
        return m_Instance;
    }

    static bool HasInstance() { return static_cast<bool>(m_Instance); }
    static bool IsDestroyed() { return !HasInstance(); }

    void OnDestroy() override {
        m_Instance = nullptr;
        m_IsApplicationQuitting = World::Current();
    }

private:
    static inline Handle<T> m_Instance;
    // Set to the World that lost its instance, so that the next World starts afresh.
    static inline Handle<World> m_IsApplicationQuitting;
};

}  // namespace lodestep
