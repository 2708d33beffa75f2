// One of the states that the client is in: it loads its scene and then starts its logic.
#pragma once

#include <optional>
#include <string>

#include "core/GameFlow.h"
#include "core/Value.h"
#include "engine/base/Handle.h"

namespace lodestep {

std::string_view NameOf(GameStateId id);

// A subclass has `static constexpr GameStateId kId`. Its scene is Scenes/<the state's name>.
class GameState {
public:
    GameState(const GameState&) = delete;
    virtual ~GameState() = default;

    void Enter();
    virtual void Update() {}
    // Releases every view, so that each state begins without any.
    virtual void Exit();

    GameStateId Id() const { return m_id; }
    const std::string& SceneName() const { return m_SceneName; }
    // From the start of the state's logic until it is entered again.
    bool IsLoadFinished() const { return m_IsLoadFinished; }
    // From Enter until the state's logic has started, which opens the place's own screens.
    bool IsLoading() const { return !m_IsLoadFinished || m_IsStartingLogic; }

protected:
    explicit GameState(GameStateId id) : m_id(id), m_SceneName(NameOf(id)) {}

    // Puts up the screen that covers the load.
    virtual void PreLoad();
    virtual void LoadSceneFinished() { OnLogicStart(); }
    virtual void OnLogicStart();

    // Owns what must end when the state exits. Only between Enter and Exit.
    const Object& Visit() const { return m_visit.value(); }
    // A callback that does nothing once the state has exited, even if it is entered again.
    CommonObjectDelegate WhileCurrent(CommonObjectDelegate step) const;

    bool m_IsLoadFinished = false;

private:
    void LoadScene();
    void RenewPages() const;

    GameStateId m_id;
    std::string m_SceneName;
    std::optional<Object> m_visit;
    bool m_IsStartingLogic = false;
};

}  // namespace lodestep
