#include "engine/objects/World.h"

#include <utility>

#include "engine/objects/RoutineRunner.h"

namespace lodestep {
namespace {

World* g_Current = nullptr;

Handle<Node> FindActive(const Node& parent, std::string_view name, std::string_view rest) {
    Handle<Node> found;
    // A node's own children come before anything deeper.
    for (int i = 0; !found && i < parent.ChildCount(); ++i) {
        if (const Node& child = parent.Child(i); child.Active() && child.Name() == name) {
            found = child.Find(rest);
        }
    }
    for (int i = 0; !found && i < parent.ChildCount(); ++i) {
        if (parent.Child(i).Active()) {
            found = FindActive(parent.Child(i), name, rest);
        }
    }
    return found;
}

}  // namespace

World::World()
    : m_Root(std::make_unique<Node>(Node::Key{}, "")),
      m_Shelf(std::make_unique<Node>(Node::Key{}, "")),
      m_Routines(std::make_unique<RoutineRunner>()) {
    if (g_Current) {
        throw std::logic_error("there is a World already");
    }
    g_Current = this;
    m_Root->m_ActiveInScene = true;
    Time::Reset();
}

World::~World() {
    // The scene goes before the long-lived managers that it may call on its way out.
    BeginScene("");
    for (Node* root : {m_Root.get(), m_Shelf.get()}) {
        while (root->ChildCount() > 0) {
            root->Child(root->ChildCount() - 1).DestroyNow();
        }
    }
    m_Routines = std::make_unique<RoutineRunner>();
    DestroyDoomed();
    g_Current = nullptr;
}

World& World::Current() {
    if (!g_Current) {
        throw std::logic_error("there is no World");
    }
    return *g_Current;
}

bool World::Exists() {
    return g_Current != nullptr;
}

void World::Step(double elapsed) {
    Time::BeginFrame(elapsed);
    m_OnFrameBegin.Invoke();
    RunFixedSteps();
    RunPhase(m_Updaters, &Component::Update);
    m_Routines->ResumeDue(Wait::Moment::AfterUpdates);
    m_OnAnimate.Invoke();
    RunPhase(m_LateUpdaters, &Component::LateUpdate);
    DestroyDoomed();
    m_OnDraw.Invoke();
    m_Routines->ResumeDue(Wait::Moment::EndOfFrame);
    m_OnFrameEnd.Invoke();
}

Handle<Node> World::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
    return FindActive(*m_Root, path.substr(0, slash), rest);
}

void World::BeginScene(std::string name) {
    std::vector<Handle<Node>> roots;
    for (const auto& root : m_Root->m_Children) {
        if (!root->m_KeptAcrossScenes) {
            roots.emplace_back(root.get());
        }
    }
    for (const Handle<Node>& root : roots) {
        if (root) {
            root->DestroyNow();
        }
    }
    m_SceneName = std::move(name);
}

void World::FreeAtEndOfFrame(std::shared_ptr<void> remains) {
    m_Remains.push_back(std::move(remains));
}

void World::Enlist(Component& component) {
    if (component.m_Phases & Component::kFixedUpdate) {
        m_FixedUpdaters.emplace_back(component);
    }
    if (component.m_Phases & Component::kUpdate) {
        m_Updaters.emplace_back(component);
    }
    if (component.m_Phases & Component::kLateUpdate) {
        m_LateUpdaters.emplace_back(component);
    }
}

void World::StartNewcomers() {
    for (size_t i = 0; i < m_AwaitingStart.size(); ++i) {
        if (Component* component = m_AwaitingStart[i].Get()) {
            component->StartIfDue();
        }
    }
    m_AwaitingStart.clear();
}

void World::RunFixedSteps() {
    m_UnsteppedTime += Time::DeltaTime();
    while (m_UnsteppedTime >= Time::kFixedStep) {
        m_UnsteppedTime -= Time::kFixedStep;
        RunPhase(m_FixedUpdaters, &Component::FixedUpdate);
    }
}

void World::RunPhase(Components& members, void (Component::*callback)()) {
    StartNewcomers();
    std::erase_if(members, [](const Handle<Component>& member) { return !member; });
    // Those that join during the walk have not started, and so wait for the next one.
    for (size_t i = 0; i < members.size(); ++i) {
        Component* member = members[i].Get();
        if (member && member->m_Running && member->m_Started) {
            member->Call(callback);
        }
    }
}

void World::DestroyDoomed() {
    const auto destroyAll = [](auto& doomed) {
        for (size_t i = 0; i < doomed.size(); ++i) {
            if (auto* victim = doomed[i].Get()) {
                victim->DestroyNow();
            }
        }
        doomed.clear();
    };
    // Callbacks and destructors may doom more.
    while (!m_DoomedComponents.empty() || !m_DoomedNodes.empty() || !m_Remains.empty()) {
        destroyAll(m_DoomedComponents);
        destroyAll(m_DoomedNodes);
        std::exchange(m_Remains, {}).clear();
    }
}

}  // namespace lodestep
