/*
 * Keeps the tree of nodes, in which each node owns its children and components and points back to
 * its parent. New and moved nodes both enter through Adopt, which marks their placement stale and
 * refreshes their activity. Activity spreads from parent to child, and components hear of it once
 * all flags are set. Placement is cached: setters mark a subtree stale and Place works it out
 * again. Destroyed nodes and components end up in World's m_Remains.
 */
#include "engine/objects/Node.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/objects/Routine.h"
#include "engine/objects/World.h"

namespace lodestep {
namespace {

template <typename T>
auto Locate(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    return std::find_if(owners.begin(), owners.end(), [&](auto& o) { return o.get() == &item; });
}

// The item must be in the list, as the result of Locate is used unchecked. Ownership is moved out
// before the erase, so the object survives it.
template <typename T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    const auto place = Locate(owners, item);
    std::unique_ptr<T> owner = std::move(*place);
    owners.erase(place);
    return owner;
}

Routine DestroyLater(Node& node, float seconds) {
    co_await WaitSeconds(seconds);
    node.Destroy();
}

}  // namespace

Node& Node::Create(std::string name, Handle<Node> parent) {
    // Without a parent the node goes directly under World's root.
    Node& home = parent ? *parent : World::Current().Root();
    return home.Adopt(std::make_unique<Node>(Key{}, std::move(name)));
}

void Node::Destroy() {
    if (!std::exchange(m_Doomed, true)) {
        World::Current().m_DoomedNodes.emplace_back(this);
    }
}

void Node::DestroyAfter(float seconds) {
    StartRoutine(*this, DestroyLater(*this, seconds));
}

void Node::DestroyNow() {
    // Set first, so that a callback that destroys this node again returns here.
    if (std::exchange(m_Dying, true)) {
        return;
    }
    // A callback may add to the tree or take from it, so repeat until all in it have finished.
    for (bool anyFinished = true; std::exchange(anyFinished, false);) {
        for (const Handle<Component>& component : GetComponentsInChildren<Component>()) {
            // Earlier callbacks may have destroyed, finished or moved a component since the list
            // was made, so each is checked again. If one of three components adds a fourth, the
            // first round finishes three, the second one and the third none, which ends the loop.
            if (component && !component->m_Finished && component->m_Node->IsWithin(*this)) {
                component->Finish();
                anyFinished = true;
            }
        }
    }
    // Handles expire only now, after every OnDestroy in the subtree has run.
    Walk([](Node& node) {
        node.m_Dying = true;
        node.m_ActiveInScene = false;
        node.Expire();
        node.ForEachComponent<Component>([](Component& component) { component.Expire(); });
    });
    // Handed over and not freed here, because callers further up may still hold raw pointers, such
    // as those in RefreshActivity's list.
    World::Current().m_Remains.push_back(Detach());
}

std::string Node::Path() const {
    const Handle<Node> parent = Parent();
    return parent ? parent->Path() + "/" + m_Name : m_Name;
}

void Node::SetActive(bool active) {
    m_Active = active;
    RefreshActivity();
}

void Node::RefreshActivity() {
    // Flags first and callbacks after, so that no callback sees a half-switched tree. The list is
    // a stack, as callbacks switch other nodes.
    std::vector<Component*>& affected = World::Current().m_Switching;
    // Each call works on its own end of the shared list. If the outer call holds entries 0 to 4
    // and a callback switches another node, the nested call starts at 5 and cuts the list back to
    // 5 when done.
    const size_t first = affected.size();
    SpreadActivity(affected);
    // An index and not an iterator, since nested calls can make the vector reallocate.
    for (size_t i = first; i < affected.size(); ++i) {
        affected[i]->Synchronise();
    }
    affected.resize(first);
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    // The parent's flag is already up to date because the walk goes from the top down. A node
    // without a parent comes out inactive.
    const bool active = m_Active && m_Parent && m_Parent->m_ActiveInScene;
    // Descendants depend on this flag alone, so an unchanged one ends the walk.
    if (active == std::exchange(m_ActiveInScene, active)) {
        return;
    }
    for (const auto& component : m_Components) {
        affected.push_back(component.get());
    }
    for (const auto& child : m_Children) {
        child->SpreadActivity(affected);
    }
}

// The root is never handed out: nodes directly under it report no parent. Path therefore leaves
// its name out.
Handle<Node> Node::Parent() const {
    return m_Parent && m_Parent->m_Parent ? m_Parent : nullptr;
}

void Node::SetParent(Handle<Node> parent, Keep keep) {
    Node& home = parent ? *parent : World::Current().Root();
    if (m_Dying || &home == m_Parent) {
        return;
    }
    if (home.IsWithin(*this)) {
        Log::Error("{} cannot become a child of its own descendant", Path());
        return;
    }
    // The local values stay as they are, so the node may jump on screen.
    if (keep == Keep::Local) {
        home.Adopt(Detach());
        return;
    }
    // The position and both matrices are read before any field changes, as they depend on those
    // fields.
    const Vector3 position = Position();
    const Affine from = m_Parent->LocalToWorld();
    const Affine to = home.LocalToWorld();
    const auto ratio = [](float a, float b) { return b == 0.0f ? 1.0f : a / b; };
    // Keeps the size in the world. With a scale of 3 under a parent axis of length 2, moving to
    // one of length 4 gives 3 * 2 / 4 = 1.5, and both come to 6. A new axis of length 0 leaves the
    // scale alone.
    m_Scale.x *= ratio(Length(from.xAxis), Length(to.xAxis));
    m_Scale.y *= ratio(Length(from.yAxis), Length(to.yAxis));
    // Measured between the y axes, since mirroring turns an x axis round.
    m_Rotation += SignedAngle(to.yAxis, from.yAxis);
    // The inverse of LocalPosition, which adds the anchor point, here taken from the new parent's
    // rectangle.
    m_Anchored =
        to.InversePoint(position) - Vector3(m_RectTransform.AnchorPoint(home.LocalRect()), 0.0f);
    home.Adopt(Detach());
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

// An empty path is the node itself. Siblings may share a name, so a dead end goes on to the next
// match: "a/b" is found even if only the second "a" has a "b".
Handle<Node> Node::Find(std::string_view path) const {
    if (path.empty()) {
        return const_cast<Node*>(this);
    }
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
    if (name == "..") {
        return Parent() ? m_Parent->Find(rest) : nullptr;
    }
    for (const auto& child : m_Children) {
        if (child->m_Name == name) {
            if (const Handle<Node> found = child->Find(rest)) {
                return found;
            }
        }
    }
    return nullptr;
}

int Node::SiblingIndex() const {
    if (!m_Parent) {
        return 0;
    }
    return static_cast<int>(Locate(m_Parent->m_Children, *this) - m_Parent->m_Children.begin());
}

void Node::SetSiblingIndex(int index) {
    if (m_Parent) {
        auto& siblings = m_Parent->m_Children;
        std::unique_ptr<Node> self = Extract(siblings, *this);
        // The index counts places with the node already taken out. Moving A to 2 in A B C D gives
        // B C A D, and an index of 9 is cut to 3, the end.
        siblings.insert(siblings.begin() + Clamp(index, 0, m_Parent->ChildCount()),
                        std::move(self));
    }
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *m_Children.emplace_back(std::move(child));
    adopted.m_Parent = this;
    adopted.InvalidatePlacement();
    // The node still has its flag from before the move, so going from one active parent to another
    // calls no OnDisable or OnEnable.
    adopted.RefreshActivity();
    return adopted;
}

// Needs a parent. The caller receives sole ownership, so dropping the result deletes the node and
// its subtree.
std::unique_ptr<Node> Node::Detach() {
    return Extract(std::exchange(m_Parent, nullptr)->m_Children, *this);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *m_Components.emplace_back(std::move(component));
    // Must come before Synchronise, which does nothing for a component without a node.
    attached.m_Node = this;
    attached.Synchronise();
    return attached;
}

void Node::Release(Component& component) {
    World::Current().m_Remains.push_back(Extract(m_Components, component));
}

Vector3 Node::LocalPosition() const {
    return m_Anchored + Vector3(m_RectTransform.AnchorPoint(ParentRect()), 0.0f);
}

void Node::SetLocalPosition(const Vector3& position) {
    m_Anchored = position - Vector3(m_RectTransform.AnchorPoint(ParentRect()), 0.0f);
    InvalidatePlacement();
}

void Node::SetPosition(const Vector3& position) {
    SetLocalPosition(m_Parent ? m_Parent->LocalToWorld().InversePoint(position) : position);
}

void Node::SetLocalRotation(float degrees) {
    m_Rotation = degrees;
    InvalidatePlacement();
}

void Node::SetLocalScale(const Vector3& scale) {
    m_Scale = scale;
    InvalidatePlacement();
}

void Node::SetAnchoredPosition(Vector2 position) {
    // An unchanged value returns early and spares the subtree a new placement.
    if (position != AnchoredPosition()) {
        m_Anchored = Vector3(position, m_Anchored.z);
        InvalidatePlacement();
    }
}

void Node::SetRectTransform(const RectTransform& rect) {
    if (rect != m_RectTransform) {
        m_RectTransform = rect;
        InvalidatePlacement();
    }
}

void Node::SetSizeDelta(Vector2 sizeDelta) {
    RectTransform rect = m_RectTransform;
    rect.m_SizeDelta = sizeDelta;
    SetRectTransform(rect);
}

void Node::SetSize(Vector2 size) {
    // The size is the span of the anchors plus the delta: for a span of 100, a size of 150 needs a
    // delta of 50.
    SetSizeDelta(size - m_RectTransform.AnchorSpan(ParentRect()));
}

Rect Node::ParentRect() const {
    return m_Parent ? m_Parent->LocalRect() : Rect{};
}

// Asks the parent for its matrix and rectangle, so a placement builds on those above it.
void Node::Place() const {
    const Affine local = Affine::From(LocalPosition(), m_Rotation, m_Scale);
    m_Placement.m_LocalToWorld = m_Parent ? m_Parent->LocalToWorld() * local : local;
    m_Placement.m_Rect = m_RectTransform.Resolve(ParentRect());
    m_PlacementStale = false;
}

void Node::InvalidatePlacement() {
    // A stale node's descendants are taken to be stale already, so the walk stops there. Clearing
    // the flag on a child while its parent stays stale would break this.
    if (!std::exchange(m_PlacementStale, true)) {
        for (const auto& child : m_Children) {
            child->InvalidatePlacement();
        }
    }
}

}  // namespace lodestep
