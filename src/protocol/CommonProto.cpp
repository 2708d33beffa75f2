/*
 * Uses this client's own user id as the default sender.
 */
#include "protocol/CommonProto.h"

#include "core/GamePlayer.h"

namespace lodestep {

CommonProto::CommonProto() : CommonProto(GamePlayer::ClientUniqueUserId()) {}

}  // namespace lodestep
