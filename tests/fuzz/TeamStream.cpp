// The server's byte stream into a client in the start room of a team run, with a mate.
#include "fuzz/client/ClientTarget.h"

namespace {

// The client forms a chieftain team, or finds itself still captain of the one it had; the mate
// joins it ready, and the client starts the run.
constexpr const char* kReach = R"(
    require 'social'
    require 'game'
    console('level 8')
    open_team_screen()
    local team = 'TeamView/Node_CreatTeam'
    settle()
    if not shown(team) then
        tap('TeamView/Btn_Function')
        wait(team)
    end
    assert(mate_joins(), 'the mate is in the team')
    wait_text(team .. '/Node_Player/Obj_Player2', 'fuzzmate')
    tap('TeamView/Btn_Function')
    eventually('the team run', function()
        return game_state() == 'GameBattle' and shown('BattleView') and not shown('LoadingGoView')
    end, 60)
    eventually('the mate in the run', function() return #players() >= 2 end)
)";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return lodestep::FeedClient(
        {kReach, "game_state() == 'GameBattle' and is_online() and not shown('GameOverView')",
         "fuzzmate"},
        data, size);
}
