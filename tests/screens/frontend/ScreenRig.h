// The front-end screens over an account, with the stages of two chapters, and stand-ins for the
// HUD and the screen for teams.
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "core/GamePlayer.h"
#include "net/account/GameChar.h"
#include "support/TempFolder.h"
#include "support/UiFixture.h"

namespace lodestep {

class ScreenRig : public UiFixture {
protected:
    // Chapter 1 has four stages from level 1 on, chapter 2 one of level 5; two elite stages.
    static constexpr int kChapterTwoLevel = 5;

    ScreenRig();
    ~ScreenRig() override;

    static GameChar& Account() { return *GamePlayer::Instance(); }
    // Stars by chapter: how many stages are cleared, and the second and third stars as masks.
    static void SetProgress(int level, std::vector<CMapStarInfo> chapters, int eliteCleared = 0,
                            int eliteUsed = 0);

    // The payloads of the events of that type since the last call.
    std::vector<Args> Take(LogicEventType type) { return std::exchange(m_events[type], {}); }
    // The events that the stand-ins were handed since the last call, as "<view> <event number>".
    static std::vector<std::string> TakeForwarded();

private:
    TempContent m_content;
    Node& m_entry = Node::Create("Downloads");
    Object m_listener;
    std::map<LogicEventType, std::vector<Args>> m_events;
};

}  // namespace lodestep
