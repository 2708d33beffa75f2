/*
 * Plays an emoji as a run of sprites on one renderer, driven by a repeating timer. Play shows the
 * first frame itself and leaves the rest to the timer's callback, which also hides the sprite and
 * removes the timer at the end.
 */
#include "presentation/objects/player/PlayerEmoji.h"

#include "core/CommonDefine.h"
#include "core/TimerManager.h"
#include "engine/rendering/SpriteRenderer.h"
#include "services/stores/ChatManage.h"
#include "ui/UIHelper.h"

namespace lodestep {

namespace {

constexpr std::string_view kAtlas = "ChatMojo";
constexpr size_t kPasses = 2;

}  // namespace

void PlayerEmoji::Bind(Handle<SpriteRenderer> sprite, int uid) {
    m_spEmoji = sprite;
    // The uid keeps the timers of different players apart.
    m_strEmojiAniId = "Emoji_Player_" + std::to_string(uid);
}

void PlayerEmoji::Play(const std::string& id) {
    const std::vector<std::string>* frames = ChatManage::DicEmoji().Find(id);
    if (!m_spEmoji || !frames || frames->empty()) {
        return;
    }
    m_spEmoji->SetEnabled(true);
    UIHelper::SetSprite(m_spEmoji, kAtlas, frames->front());

    // The last frame of the last pass is the signal to hide.
    auto showNext = [this, frames, shown = size_t{1}]() mutable {
        // Counting starts at 1 because frame 0 is already on screen. With 3 frames the calls show
        // 1, 2, 0, 1, 2, and the fifth brings the count to 6 and ends the run.
        UIHelper::SetSprite(m_spEmoji, kAtlas, (*frames)[shown % frames->size()]);
        if (++shown >= kPasses * frames->size()) {
            m_spEmoji->SetEnabled(false);
            TimerManager::Instance().Destroy(m_strEmojiAniId);
        }
    };
    // A new emoji replaces one that is still playing.
    TimerManager::Instance().Destroy(m_strEmojiAniId);
    TimerManager::Instance().AddTimerRepeat(m_strEmojiAniId, CommonDefine::ANIMATION_FRAME_TIME,
                                            m_spEmoji.Get(), showNext);
}

}  // namespace lodestep
