#include "scene/behaviour/StateMachine.h"

#include <string_view>

namespace lodestep {

namespace {

// A row for each running state, with a Y under each state that may interrupt it. The columns are
// in the order of the rows.
constexpr std::string_view g_bStateMap[] = {
    // IMJASTFPDSSAR
    ".YYYYYYYYYY.Y",  // IDLE
    "YYYYYYYYYYY.Y",  // MOVE
    "..Y..YYYYYY.Y",  // JUMP
    "..YYYYYYYYY.Y",  // ATTACK
    ".....YYYYYY..",  // STARTLE
    "........Y.Y..",  // TRANSMIT
    ".......YY.Y..",  // FALL_DOWN
    "......Y.Y.Y..",  // FALL_INTO_PIT
    "..........Y..",  // DEATH
    "........Y.Y..",  // STUN
    "YYYYYYYYYY.Y.",  // SLEEP
    "Y.......Y....",  // AWAKE
    ".....Y.YY....",  // Roll
};

}  // namespace

bool CStateMachine::StatePermitted(eStateDefine src, eStateDefine des) {
    const auto row = static_cast<size_t>(src);
    const auto column = static_cast<size_t>(des);
    assert(row < std::size(g_bStateMap) && column < std::size(g_bStateMap));
    return g_bStateMap[row][column] == 'Y';
}

bool CStateMachine::CanAct(eStateDefine state) const {
    return state == eStateDefine::DEATH || (isEnabled() && m_stCurrent->IsPermitted(state));
}

bool CStateMachine::TransferToState(IStateTransform& next) {
    const eStateDefine state = next.SelfState();
    if (!CanAct(state)) {
        return false;
    }
    const bool keepsMoving = state == eStateDefine::MOVE && GetCurrentState() == state;
    if (!keepsMoving) {
        m_stCurrent->Stop(state);
    }
    m_stPrevious = std::exchange(m_stCurrent, &next);
    return true;
}

void CStateMachine::ForceToDefaultState(bool ignoredeath) {
    if (m_stCurrent == m_stDefault || (!ignoredeath && GetCurrentState() == eStateDefine::DEATH)) {
        return;
    }
    m_stCurrent->Stop(GetDefaultState());
    m_stCurrent = m_stDefault;
}

void CStateMachine::Update(float fDeltaTime) {
    if (!m_stCurrent->IsFinished()) {
        m_stCurrent->StateUpdate(fDeltaTime);
    }
}

}  // namespace lodestep
