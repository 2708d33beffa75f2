/*
 * Checks that clips load, stream or decode as their length asks, and that sound reaches an opened
 * device. The fixture points SDL at a recording file through the environment, and a test then
 * opens the device with a driver it names. Playing tests poll the recording until something other
 * than silence appears. The loading tests put good and damaged files in a temporary content folder
 * and read the log for the names of the bad ones.
 */
#include "engine/audio/AudioDevice.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "support/Eventually.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace lodestep {
namespace {

// SDL's "disk" driver stands in for a sound card, and records what it is given.
class AudioDeviceTest : public testing::Test {
protected:
    // SDL reads this when the device opens, so it has to be set before a test calls Open.
    AudioDeviceTest() { setenv("SDL_DISKAUDIOFILE", m_Recording.c_str(), 1); }
    ~AudioDeviceTest() override {
        // Closed while the folder still exists: the members, and the recording with them, go only
        // after this body.
        AudioDevice::Close();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    static bool Open(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        return AudioDevice::Open();
    }

    // Silence is written as zero bytes, so one other byte is enough. A recording that does not
    // exist yet counts as silent.
    bool HasSounded() const {
        return ReadFile(m_Recording).value_or("").find_first_not_of('\0') != std::string::npos;
    }

    TempFolder m_Folder;
    // Built from m_Folder, which must therefore be declared first.
    const std::string m_Recording = m_Folder.Path() / "output.raw";
};

TEST_F(AudioDeviceTest, TheQuietestSettingStillReachesTheDevice) {
    const AudioClipPtr clip = AudioClip::Load("Audio/click");  // Decoded before the device opens.
    ASSERT_TRUE(clip);
    ASSERT_TRUE(Open("disk"));

    const AudioChannel channel(clip, /*isLoop=*/true, 0.01f);

    EXPECT_TRUE(Eventually([&] { return HasSounded(); }));
}

// Music is read from its file as it plays rather than decoded whole.
TEST_F(AudioDeviceTest, ALongClipIsStreamedAndAShortOneDecoded) {
    const AudioClipPtr music = AudioClip::Load("Audio/music_01");
    const AudioClipPtr click = AudioClip::Load("Audio/click");
    ASSERT_TRUE(music && click);
    EXPECT_TRUE(music->Stream() && !music->Samples());
    EXPECT_GT(music->Length(), AudioClip::kLongestDecoded);
    EXPECT_TRUE(click->Samples() && !click->Stream());
    EXPECT_LT(click->Length(), 1.0f);
    ASSERT_TRUE(Open("disk"));

    const AudioChannel channel(music, /*isLoop=*/true, 1.0f);

    EXPECT_TRUE(Eventually([&] { return HasSounded(); }));
}

TEST_F(AudioDeviceTest, WithoutADeviceClipsStillLoadAndDamagedOnesAreNamed) {
    EXPECT_FALSE(Open("none"));
    const TempContent content;
    const LogCapture log;
    content.Add("Audio/good.ogg",
                ReadFile(Assets::DefaultFolder() / "Resources/Audio/click.ogg").value());
    content.Add("Audio/cut.ogg", "OggS, and then nothing sensible");
    content.Add("Audio/empty.wav", "");
    // Sparse, so that it takes no disk; it is refused by its size, unread.
    content.Add("Audio/huge.ogg", "");
    std::filesystem::resize_file(content.Path() / "Resources/Audio/huge.ogg", uintmax_t{300} << 20);

    EXPECT_TRUE(AudioClip::Load("Audio/good"));
    EXPECT_FALSE(AudioClip::Load("Audio/cut"));
    EXPECT_FALSE(AudioClip::Load("Audio/empty"));
    EXPECT_FALSE(AudioClip::Load("Audio/huge"));
    EXPECT_THAT(log.Problems(), testing::HasSubstr("cut.ogg"));
    EXPECT_THAT(log.Problems(), testing::HasSubstr("empty.wav"));
    EXPECT_THAT(log.Problems(),
                testing::HasSubstr("Audio/huge.ogg holds 300 MB, more than the 64 MB that a file "
                                   "of the content may"));
}

// A header that claims far more than the file holds is told with the file's name, whether the
// decoder then refuses the sound or plays what there is.
TEST_F(AudioDeviceTest, AWaveThatClaimsMoreThanItHoldsIsNamed) {
    const TempContent content;
    // Writes the lowest byte first, as WAVE files store numbers: little(400, 4) gives the bytes 90
    // 01 00 00 in hexadecimal.
    const auto little = [](uint32_t value, int bytes) {
        std::string text;
        for (int at = 0; at < bytes; ++at) {
            text += static_cast<char>(value >> (8 * at));
        }
        return text;
    };
    // A mono, 16-bit sound at 22050 Hz, hence 44100 bytes a second. The file has 12 + 24 + 8 bytes
    // of headers and 400 of sound, 444 in all. An honest RIFF size leaves out the first 8, which
    // gives 436.
    const auto wave = [&](uint32_t riff, uint32_t data) {
        return "RIFF" + little(riff, 4) + "WAVEfmt " + little(16, 4) + little(1, 2) + little(1, 2) +
               little(22050, 4) + little(44100, 4) + little(2, 2) + little(16, 2) + "data" +
               little(data, 4) + std::string(400, '\x10');
    };
    // This is 2047.9 MB, which the message rounds down to 2047; the 36 bytes added for RIFF do not
    // change that.
    const uint32_t kTwoGigabytes = 0x7fff0000;
    const std::pair<std::string, std::string> cases[] = {
        {wave(436, 400), ""},
        {wave(kTwoGigabytes + 36, kTwoGigabytes),
         "its chunk \"RIFF\" claims 2047 MB, and the file holds 436 bytes of it"},
        {wave(436, kTwoGigabytes),
         "its chunk \"data\" claims 2047 MB, and the file holds 400 bytes"},
    };
    for (const auto& [bytes, warning] : cases) {
        content.Add("Audio/boast.wav", bytes);
        // A new capture for each case, so that one warning cannot satisfy the next.
        const LogCapture log;
        AudioClip::Load("Audio/boast");
        // All the cases use one path, so the clip is let go before the next Load has to read new
        // bytes from it.
        AudioClip::UnloadUnused();
        if (warning.empty()) {
            EXPECT_EQ(log.Problems(), "");
        } else {
            EXPECT_THAT(log.Problems(), testing::HasSubstr("Audio/boast.wav: " + warning));
        }
    }
}

}  // namespace
}  // namespace lodestep
