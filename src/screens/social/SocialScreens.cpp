#include "screens/social/SocialScreens.h"

#include "screens/social/friends/FriendView.h"
#include "screens/social/players/PlayerBriefView.h"
#include "screens/social/team/InviteJoinView.h"
#include "screens/social/team/TeamView.h"
#include "ui/ViewRegistry.h"

namespace lodestep {

namespace {

// Friends, teams, invitations and the player card.
void RegisterFriendAndTeamScreens() {
    ViewRegistry::Register<TeamView, InviteJoinView, FriendView, PlayerBriefView>();
}

}  // namespace

void RegisterSocialScreens() {
    RegisterFriendAndTeamScreens();
}

}  // namespace lodestep
