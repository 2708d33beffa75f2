/*
 * Logs a batch's unknown type code in hexadecimal, cast to unsigned so that -1 prints as ffffffff.
 */
#include "protocol/scene/SceneTypes.h"

#include "core/Debuger.h"

namespace lodestep {

void LogUnknownSceneType(int type) {
    Debuger::Log("内网开发阶段，不再继续解码0X{:x}", static_cast<unsigned>(type));
}

}  // namespace lodestep
