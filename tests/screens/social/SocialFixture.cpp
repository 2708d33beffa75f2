/*
 * Registers the social screens and signs in a named player before each test, then resets the chat,
 * mail, daily task and task stores after it, since those singletons outlive the fixture object.
 */
#include "SocialFixture.h"

#include "core/GamePlayer.h"
#include "net/account/GameChar.h"
#include "screens/social/SocialScreens.h"
#include "services/stores/ChatManage.h"
#include "services/stores/DailyTaskManager.h"
#include "services/stores/MailManager.h"
#include "services/stores/TaskManager.h"

namespace lodestep {

SocialFixture::SocialFixture() {
    RegisterSocialScreens();
    GamePlayer::SetClientUniqueUserId(kOwnUin);
    GamePlayer::CreateInstance().SetStrName("小石头");
}

SocialFixture::~SocialFixture() {
    ChatManage::Instance().Reset();
    MailManager::Instance().Reset();
    DailyTaskManager::Instance().Reset();
    TaskManager::Instance().Reset();
}

}  // namespace lodestep
