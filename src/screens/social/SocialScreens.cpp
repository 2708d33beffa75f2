#include "screens/social/SocialScreens.h"

#include "screens/social/chat/WorldChatView.h"
#include "screens/social/mail/MailView.h"
#include "screens/social/talk/TalkView.h"
#include "screens/social/tasks/DailyTaskView.h"
#include "ui/ViewRegistry.h"

namespace lodestep {

namespace {

// NPC dialogue, daily tasks, mail and the chat channels.
void RegisterTaskMailAndChatScreens() {
    ViewRegistry::Register<TalkView, DailyTaskView, MailView, WorldChatView>();
}

}  // namespace

void RegisterSocialScreens() {
    RegisterTaskMailAndChatScreens();
}

}  // namespace lodestep
