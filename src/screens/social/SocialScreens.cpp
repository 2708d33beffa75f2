#include "screens/social/SocialScreens.h"

#include "screens/social/chat/WorldChatView.h"
#include "screens/social/friends/FriendView.h"
#include "screens/social/mail/MailView.h"
#include "screens/social/players/PlayerBriefView.h"
#include "screens/social/talk/TalkView.h"
#include "screens/social/tasks/DailyTaskView.h"
#include "screens/social/team/InviteJoinView.h"
#include "screens/social/team/TeamView.h"
#include "ui/ViewRegistry.h"

namespace lodestep {

void RegisterSocialScreens() {
    // Friends, teams, invitations and the player card.
    ViewRegistry::Register<TeamView, InviteJoinView, FriendView, PlayerBriefView>();
    // NPC dialogue, daily tasks, mail and the chat channels.
    ViewRegistry::Register<TalkView, DailyTaskView, MailView, WorldChatView>();
}

}  // namespace lodestep
