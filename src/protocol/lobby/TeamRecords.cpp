/*
 * Logs an unknown team event type in hexadecimal, taken as unsigned.
 */
#include "protocol/lobby/TeamRecords.h"

#include "core/Debuger.h"

namespace lodestep {

void LogUnknownTeamEvent(int type) {
    Debuger::Log("内网开发阶段，不再继续解码eTeamEvent=0X{:x}", static_cast<uint32_t>(type));
}

}  // namespace lodestep
