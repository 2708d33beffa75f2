// A named place in the scene tree: a pose, a rectangle, components and children.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/objects/Component.h"
#include "engine/objects/RectTransform.h"

namespace lodestep {

// Which placement a node keeps when it changes parent.
enum class Keep { Local, World };

// The memory of a node or component lasts to the end of the frame that destroys it, so a
// reference is safe within one frame. Anything kept for longer is a Handle.
class Node final : public Object {
    struct Key {};

public:
    Node(Key, std::string name) : m_Name(std::move(name)) {}
    Node(const Node&) = delete;

    // An empty, active node: the last child of `parent`, or a root of the scene.
    static Node& Create(std::string name, Handle<Node> parent = nullptr);

    // A deep copy of this template or live tree, with the same name and local placement, as the
    // last child of `parent`. References within the tree point into the copy. Listeners are not
    // copied, nor are components of a type that is not in the ComponentRegistry.
    Node& Instantiate(Handle<Node> parent = nullptr) const;

    // At the end of the frame, with its children.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyNow();
    // Destroy was called on this node, and the frame has not ended yet.
    bool IsDoomed() const { return m_Doomed; }
    // Spares this root of the scene when another scene is loaded.
    void KeepAcrossScenes() { m_KeptAcrossScenes = true; }

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    // The names from the root down, for messages.
    std::string Path() const;
    // A free grouping, for hit tests to filter by.
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    // The node's own switch.
    bool Active() const { return m_Active; }
    void SetActive(bool active);
    // Active, as is every ancestor. Never true within a template.
    bool ActiveInScene() const { return m_ActiveInScene; }

    // --- The tree ---

    Handle<Node> Parent() const;
    // Becomes the last child; no parent makes it a root of the scene.
    void SetParent(Handle<Node> parent, Keep keep);
    // Whether this is `ancestor` or lies below it.
    bool IsWithin(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Node& Child(int index) const { return *m_Children.at(index); }
    // By a slash path of names, inactive nodes included. "" is this node and ".." a parent.
    Handle<Node> Find(std::string_view path) const;

    int SiblingIndex() const;
    // Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    // This node, then each child's tree in order; inactive nodes included.
    void Walk(auto&& visit) const {
        visit(const_cast<Node&>(*this));
        for (size_t i = 0; i < m_Children.size(); ++i) {
            m_Children[i]->Walk(visit);
        }
    }

    // --- Pose: x right, y up, rotation in degrees counter-clockwise ---

    Vector3 LocalPosition() const;
    void SetLocalPosition(const Vector3& position);
    Vector3 Position() const { return LocalToWorld().origin; }
    void SetPosition(const Vector3& position);
    float LocalRotation() const { return m_Rotation; }
    void SetLocalRotation(float degrees);
    const Vector3& LocalScale() const { return m_Scale; }
    void SetLocalScale(const Vector3& scale);
    const Affine& LocalToWorld() const { return Placed().m_LocalToWorld; }

    // --- Rectangle ---

    // The position measured from the anchors rather than from the parent's pivot.
    Vector2 AnchoredPosition() const { return m_Anchored; }
    void SetAnchoredPosition(Vector2 position);
    const RectTransform& GetRectTransform() const { return m_RectTransform; }
    void SetRectTransform(const RectTransform& rect);
    Vector2 SizeDelta() const { return m_RectTransform.m_SizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    const Rect& LocalRect() const { return Placed().m_Rect; }
    Vector2 Size() const { return LocalRect().Size(); }
    // These give the rectangle its size whatever the anchors are.
    void SetSize(Vector2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }

    // --- Components ---

    // On an active node, OnCreate and OnEnable run inside this call.
    template <std::derived_from<Component> T, typename... Arguments>
    T& AddComponent(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        component->Component::m_Phases = Component::PhasesOf<T>();
        return static_cast<T&>(Attach(std::move(component)));
    }

    // T may also be an interface that is not itself a Component.
    template <typename T>
    T* FindComponent() const {
        for (const auto& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    template <typename T>
    Handle<T> GetComponent() const {
        return FindComponent<T>();
    }

    template <typename T>
    T& GetOrAddComponent() {
        T* existing = FindComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    template <typename T>
    void ForEachComponent(auto&& visit) const {
        for (size_t i = 0; i < m_Components.size(); ++i) {
            if (T* match = dynamic_cast<T*>(m_Components[i].get())) {
                visit(*match);
            }
        }
    }

    // The searches below include this node and inactive ones.
    template <typename T>
    Handle<T> GetComponentInChildren() const {
        Handle<T> match = GetComponent<T>();
        for (size_t i = 0; !match && i < m_Children.size(); ++i) {
            match = m_Children[i]->GetComponentInChildren<T>();
        }
        return match;
    }

    template <typename T>
    std::vector<Handle<T>> GetComponentsInChildren() const {
        std::vector<Handle<T>> matches;
        Walk([&](Node& node) { node.ForEachComponent<T>([&](T& c) { matches.emplace_back(c); }); });
        return matches;
    }

    template <typename T>
    Handle<T> GetComponentInParents() const {
        T* match = FindComponent<T>();
        return match || !m_Parent ? Handle<T>(match) : m_Parent->GetComponentInParents<T>();
    }

private:
    friend class Component;
    friend class NodeCopier;
    friend class World;

    // What follows from this node's pose and its ancestors', worked out when first asked for.
    struct Placement {
        Affine m_LocalToWorld;
        Rect m_Rect;
    };

    const Placement& Placed() const {
        if (m_PlacementStale) {
            Place();
        }
        return m_Placement;
    }
    void Place() const;
    void InvalidatePlacement();
    Rect ParentRect() const;

    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    Component& Attach(std::unique_ptr<Component> component);
    void Release(Component& component);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    std::string m_Name;
    // Only the World's two hidden roots have none.
    Node* m_Parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;

    Vector3 m_Anchored{0.0f};
    float m_Rotation = 0.0f;
    Vector3 m_Scale{1.0f};
    RectTransform m_RectTransform;
    mutable Placement m_Placement;
    // Whenever this is set, it is set on every descendant too.
    mutable bool m_PlacementStale = true;

    int m_Layer = 0;
    bool m_Active = true;
    bool m_ActiveInScene = false;
    bool m_KeptAcrossScenes = false;
    bool m_Doomed = false;
    bool m_Dying = false;
};

}  // namespace lodestep
