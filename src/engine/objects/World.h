// Owns the scene tree and runs its frames. There is one at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/objects/Node.h"
#include "engine/objects/Time.h"

namespace lodestep {

class RoutineRunner;

class World : public Object {
public:
    // Starts the clocks from zero.
    World();
    ~World() override;
    World(const World&) = delete;

    static World& Current();
    static bool Exists();

    // One frame, in the order of the signals below.
    void Step(double elapsed);

    // Input and sockets.
    Signal<> m_OnFrameBegin;
    // Then: OnStart, FixedUpdate as often as is due, Update, routines. Then animation and tweens.
    Signal<> m_OnAnimate;
    // Then: LateUpdate, deferred destruction. Then layout and drawing.
    Signal<> m_OnDraw;
    // Then: the routines that wait for the end of the frame. Last: what the frame began there.
    Signal<> m_OnFrameEnd;

    // The hidden parent of the scene's roots.
    Node& Root() const { return *m_Root; }
    // The hidden parent of loaded templates. Nothing below it is ever active.
    Node& Shelf() const { return *m_Shelf; }

    // An active node anywhere in the scene, by its name and optionally a path below it.
    Handle<Node> Find(std::string_view path) const;

    const std::string& SceneName() const { return m_SceneName; }
    // Destroys at once every root that is not kept across scenes.
    void BeginScene(std::string name);

    // Keeps something that a caller further up the stack may be using until the frame has ended.
    void FreeAtEndOfFrame(std::shared_ptr<void> remains);

    RoutineRunner& Routines() const { return *m_Routines; }

private:
    friend class Component;
    friend class Node;

    using Components = std::vector<Handle<Component>>;

    void Enlist(Component& component);
    void StartNewcomers();
    void RunFixedSteps();
    void RunPhase(Components& members, void (Component::*callback)());
    void DestroyDoomed();

    std::unique_ptr<Node> m_Root;
    std::unique_ptr<Node> m_Shelf;
    std::unique_ptr<RoutineRunner> m_Routines;
    std::string m_SceneName;
    double m_UnsteppedTime = 0.0;

    // Each in order of creation.
    Components m_AwaitingStart;
    Components m_FixedUpdaters;
    Components m_Updaters;
    Components m_LateUpdaters;

    std::vector<Component*> m_Switching;
    Components m_DoomedComponents;
    std::vector<Handle<Node>> m_DoomedNodes;
    std::vector<std::shared_ptr<void>> m_Remains;
};

}  // namespace lodestep
