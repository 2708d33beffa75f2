/*
 * Drives the shared AudioManager and judges it by the playing count and loudness of audio sources,
 * mostly the one on the fixture's camera node. Effects take their volume from PlayerPrefsManager
 * on a scale of 100, music from SetMusicVolume on a scale of 1. Step moves time on where sounds
 * must run out or a loop must go on.
 */
#include "content/AudioManager.h"

#include "LoadingFixture.h"
#include "core/settings/PlayerPrefsManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/rendering/Camera.h"

namespace lodestep {
namespace {

class AudioManagerTest : public LoadingFixture {
protected:
    AudioManagerTest() {
        Assets::SetFolder(Assets::DefaultFolder());
        m_Speaker.AddComponent<Camera>();
    }

    AudioManager& m_Audio = AudioManager::Instance();
    Node& m_Speaker = Node::Create("Camera");
    // Must stay below m_Speaker: members are initialised in declaration order, and this one needs
    // the node.
    AudioSource& m_Source = *AudioManager::GetAudioSource(m_Speaker);
};

TEST_F(AudioManagerTest, EverySoundThatTheGamePlaysDecodes) {
    for (const char* name :
         {"click", "open", "page", "behit", "attack", "boomerang", "death", "bomb", "music_01"}) {
        EXPECT_GT(m_Audio.GetSoundLength(name), 0.05f) << name;
    }
    EXPECT_FLOAT_EQ(m_Audio.GetSoundLength("bomb"), 1.0f);
}

TEST_F(AudioManagerTest, SoundsOverlapUpToALimitKeepTheirVolumeAndEnd) {
    m_Audio.Play2DSound("bomb");
    EXPECT_FLOAT_EQ(m_Source.Loudness(), 0.01f);
    // The bomb keeps the 0.01 it started with, while sounds started after this line play at 80 /
    // 100 = 0.8.
    PlayerPrefsManager::Instance().SetSound(80);
    for (int i = 0; i < 20; ++i) {
        m_Audio.Play2DSound("click");
    }
    m_Audio.PlayBlockSound("death", m_Speaker);
    // The 22 requests leave 5 sounds playing, and their loudness is not summed.
    EXPECT_EQ(m_Source.PlayingCount(), 5);
    EXPECT_FLOAT_EQ(m_Source.Loudness(), 0.8f);

    // The clicks and the death sound end within 30 steps; the one-second bomb needs the 31 more.
    Step(30);
    EXPECT_FLOAT_EQ(m_Source.Loudness(), 0.01f);
    Step(31);
    EXPECT_FALSE(m_Source.IsPlaying());
}

TEST_F(AudioManagerTest, ALoopReplacesTheLastAndStopsOnlyByItsName) {
    m_Audio.PlayLoop2DSound("click");
    m_Audio.PlayLoop2DSound("page");
    // The page loop has already replaced click, so this must stop nothing.
    m_Audio.StopLoop2DSound("click");
    Step(60);
    EXPECT_EQ(m_Source.PlayingCount(), 1);
    m_Audio.StopLoop2DSound("page");
    EXPECT_FALSE(m_Source.IsPlaying());
}

TEST_F(AudioManagerTest, MusicIsReplacedOnlyByOtherMusicAndFollowsTheSlider) {
    m_Audio.SetMusicHost(m_Speaker);
    // With no music on, there is nothing to differ from, and nothing starts.
    m_Audio.PlayMusicIfDifferent("page");
    EXPECT_FALSE(m_Source.IsPlaying());

    m_Audio.PlayMusic("page");
    EXPECT_FLOAT_EQ(m_Source.Loudness(), 0.5f);
    m_Audio.SetMusicVolume(0.2f);
    m_Audio.PlayMusicIfDifferent("page");
    EXPECT_FLOAT_EQ(m_Source.Loudness(), 0.2f);
    // An unknown name still counts as different, so it ends the current music.
    m_Audio.PlayMusicIfDifferent("missing");
    EXPECT_FALSE(m_Source.IsPlaying());
}

TEST_F(AudioManagerTest, PositionalSoundsFadeWithDistanceFromTheOneListener) {
    PlayerPrefsManager::Instance().SetSound(100);
    const Handle<AudioListener> earlier = m_Audio.CreateListener();
    Node& ear = Node::Create("Ear");
    m_Audio.AddListener(ear);
    EXPECT_FALSE(earlier);

    m_Audio.PlayLoop3DSound("click", m_Speaker);
    // The gains fit (15 - distance) / 9 between 6 and 15: 10.5 gives 4.5 / 9 = 0.5.
    for (const auto& [distance, gain] : {std::pair{6.0f, 1.0f}, {10.5f, 0.5f}, {15.0f, 0.0f}}) {
        ear.SetPosition({distance, 0.0f, -10.0f});
        EXPECT_FLOAT_EQ(m_Source.Loudness(), gain);
    }

    m_Audio.Play2DSound("click");
    EXPECT_FLOAT_EQ(ear.Find("2DAudioHandler")->GetComponent<AudioSource>()->Loudness(), 1.0f);
}

}  // namespace
}  // namespace lodestep
