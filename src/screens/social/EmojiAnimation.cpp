/*
 * Plays a list of sprite names on one image, a frame for each timer tick, with the timer
 * registered on the bound cell. Bind comes first, since Play refuses to start without an owner.
 * The frames are borrowed from the emoji table, not copied.
 */
#include "screens/social/EmojiAnimation.h"

#include "core/CommonDefine.h"
#include "core/TimerManager.h"
#include "engine/widgets/Image.h"
#include "services/stores/ChatManage.h"
#include "ui/IControlContiner.h"

namespace lodestep {

namespace {

constexpr std::string_view kAtlas = "ChatMojo";

}  // namespace

void EmojiAnimation::Bind(IControlContiner& owner, Handle<Image> image, std::string timerName) {
    m_owner = &owner;
    m_image = image;
    m_timerName = std::move(timerName);
}

bool EmojiAnimation::Play(std::string_view key, Replay replay, int cycles) {
    const std::vector<std::string>* frames = ChatManage::DicEmoji().Find(std::string(key));
    if (!frames || frames->empty() || !m_owner) {
        return false;
    }
    Stop();
    m_frames = frames;
    m_cycles = cycles;
    // A position kept from a longer emoji may not exist in this one: standing at frame 7 of a list
    // of 5, play starts over at 0.
    if (replay == Replay::FromStart || m_frame >= m_frames->size()) {
        m_frame = 0;
        m_cyclesDone = 0;
        ShowFrame();
    } else {
        ShowFrame();
        Advance();
    }
    if (m_image) {
        m_image->SetEnabled(true);
    }
    m_owner->AddTimerRepeat(m_timerName, CommonDefine::ANIMATION_FRAME_TIME, [this] { Tick(); });
    return true;
}

void EmojiAnimation::Stop() {
    TimerManager::Instance().Destroy(m_timerName);
}

void EmojiAnimation::ShowFrame() {
    UIHelper::SetImage(m_image, kAtlas, (*m_frames)[m_frame]);
}

void EmojiAnimation::Advance() {
    if (++m_frame >= m_frames->size()) {
        m_frame = 0;
        ++m_cyclesDone;
    }
}

void EmojiAnimation::Tick() {
    ShowFrame();
    Advance();
    // With 4 frames and 3 cycles, the twelfth tick ends the play.
    if (m_cycles > 0 && m_cyclesDone >= m_cycles) {
        Stop();
        if (m_image) {
            m_image->SetEnabled(false);
        }
    }
}

}  // namespace lodestep
