#include "app/states/GameState.h"

#include "content/loading/DownloadManager.h"
#include "core/Debuger.h"
#include "engine/graphics/Atlas.h"
#include "ui/GUIManager.h"

namespace lodestep {
namespace {

// Marks the state's logic as starting for as long as it lives.
class StartingLogic {
public:
    explicit StartingLogic(bool& flag) : m_flag(flag) { m_flag = true; }
    StartingLogic(const StartingLogic&) = delete;
    ~StartingLogic() { m_flag = false; }

private:
    bool& m_flag;
};

}  // namespace

std::string_view NameOf(GameStateId id) {
    constexpr std::array kNames{"GameStart", "GameMenu", "GameBattle"};
    return kNames.at(static_cast<size_t>(id));
}

void GameState::Enter() {
    Debuger::Log("{} Enter...", NameOf(m_id));
    m_visit.emplace();
    m_IsLoadFinished = false;
    PreLoad();
    LoadScene();
}

void GameState::Exit() {
    m_visit.reset();
    GUIManager::Instance().Release();
}

void GameState::PreLoad() {
    GUIManager::Instance().ShowView(ViewId::LoadingView);
}

void GameState::LoadScene() {
    if (m_SceneName.empty()) {
        Debuger::LogError("{} sceneName is null...", NameOf(m_id));
        return;
    }
    DownloadManager::Instance().LoadScene(m_SceneName, WhileCurrent([this] {
                                              RenewPages();
                                              const StartingLogic starting(m_IsStartingLogic);
                                              LoadSceneFinished();
                                          }));
}

// Once a place has loaded, what it draws is placed again on pages of its own, so that the pages of
// the place before and of its loading go idle and leave the graphics card. The first place after
// the boot screen draws most of what the boot screen placed, and keeps its pages.
void GameState::RenewPages() const {
    static bool s_IsFirst = true;
    if (m_id != GameStateId::GameStart && !std::exchange(s_IsFirst, false)) {
        Atlas::StartAfresh();
    }
}

void GameState::OnLogicStart() {
    m_IsLoadFinished = true;
    GUIManager::Instance().HideView(ViewId::LoadingView);
}

CommonObjectDelegate GameState::WhileCurrent(CommonObjectDelegate step) const {
    return [visit = Visit().ObjectId(), step = std::move(step)](const Args& args) {
        if (visit.IsAlive()) {
            step(args);
        }
    };
}

}  // namespace lodestep
