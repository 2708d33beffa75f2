// An emoji's frames from atlas "ChatMojo", played on an image under a timer of the cell that owns
// it, so that the timer ends with the cell and never draws on a destroyed image.
//
//     m_emoji.Bind(*this, GetChild<Image>("Img_Emoji"), "Emoji_Team_1");
//     m_emoji.Play(key, EmojiAnimation::Replay::FromStart, 3);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handle.h"

namespace lodestep {

class IControlContiner;
class Image;

class EmojiAnimation {
public:
    enum class Replay {
        FromStart,     // frame 0 twice, then on
        WhereItStood,  // from the frame that the last play had reached
    };

    // `timerName` is global: one running timer a name.
    void Bind(IControlContiner& owner, Handle<Image> image, std::string timerName);
    // For a cell whose image changes, as a team slot's figure does.
    void SetImage(Handle<Image> image) { m_image = image; }

    // Plays `cycles` rounds of the frames and then disables the image; 0 plays on without end.
    // False, and nothing changes, for a key that the emoji table lacks.
    bool Play(std::string_view key, Replay replay, int cycles);
    void Stop();

    size_t Frame() const { return m_frame; }

private:
    void ShowFrame();
    void Advance();
    void Tick();

    IControlContiner* m_owner = nullptr;
    Handle<Image> m_image;
    std::string m_timerName;
    const std::vector<std::string>* m_frames = nullptr;
    size_t m_frame = 0;
    int m_cyclesDone = 0;
    int m_cycles = 0;
};

}  // namespace lodestep
