/*
 * Plays short clips built in memory and checks when they end, what SDL_mixer is doing meanwhile,
 * and how damaged data is refused. Time passes through SceneLoop::RunFrame, so the lengths are
 * exact and no test waits for real sound. The audio device is shared by the whole process: the
 * driver is chosen in the environment before OpenDevice, and a test that opens the device closes
 * it again.
 */
#include "engine/audio/audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/io/asset_bundle.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_loop.h"
#include "support/log_check.h"

namespace wm {
namespace {

using namespace std::string_literals;

// 2,000 samples of 8 bits at 8,000 Hz: a quarter of a second.
const std::string kWav =
    "RIFF\xF4\x07\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\xD0\x07\0\0"s +
    std::string(2000, '\x80');

// The same quarter of a second in mu-law, as the packer writes music.
const std::string kMuLawWav =
    "RIFF\xF4\x07\0\0WAVEfmt \x10\0\0\0\7\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\xD0\x07\0\0"s +
    std::string(2000, '\xFF');

TEST(Audio, SoundsEndByTheEnginesClockWithOrWithoutADevice) {
    for (const bool hasDevice : {false, true}) {
        setenv("SDL_AUDIODRIVER", hasDevice ? "dummy" : "absent", 1);
        ASSERT_EQ(Audio::OpenDevice(), hasDevice);
        const auto clip = MakeRef<AudioClip>(kWav);
        int finished = 0;
        Audio::PlayMusic(clip);
        Audio::PlayOneShot(clip, 1, [&] { ++finished; });
        // Stopped at once, this sound must not report an end. If it did, the count below would be
        // 2.
        Audio::Stop(Audio::PlayOneShot(clip, 1, [&] { ++finished; }));
        SceneLoop::RunFrame(0.2);
        Audio::Pause();
        SceneLoop::RunFrame(0.2);
        EXPECT_EQ(finished, 0);
        Audio::UnPause();
        // Played time is 0.2 s before the pause and 0.3 s after this frame, past the clip's 0.25
        // s. The paused 0.2 s does not count. The frame after this one would show a callback that
        // ran twice.
        SceneLoop::RunFrame(0.1);
        SceneLoop::RunFrame(0.3);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(Audio::Music(), clip);
        Audio::CloseDevice();
    }
}

TEST(Audio, MusicStreamsFromItsFileAndEffectsPlayOnChannels) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::OpenDevice());
    Audio::PlayMusic(MakeRef<AudioClip>(kMuLawWav));
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // With -1 SDL_mixer counts the busy channels. Music is not played on a channel, so it adds
    // nothing here.
    EXPECT_EQ(Mix_Playing(-1), 0);
    const Audio::VoiceId brook = Audio::PlayLoop(MakeRef<AudioClip>(kWav));
    EXPECT_EQ(Mix_Playing(-1), 1);
    Audio::Pause();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    Audio::UnPause();
    Audio::StopMusic();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(Mix_Playing(-1), 1);
    Audio::Stop(brook);
    Audio::CloseDevice();
}

TEST(Audio, ASourcePlaysWhileItsNodeIsActive) {
    const Handle<Node> node = Node::Create("Brook");
    const Handle<AudioSource> source = node->Add<AudioSource>();
    source->clip = MakeRef<AudioClip>(kWav);
    source->loop = true;
    source->Play();
    // Longer than the clip's 0.25 s, so without the loop the source would have stopped by now.
    SceneLoop::RunFrame(0.3);
    EXPECT_TRUE(source->IsPlaying());
    node->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    node->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    SceneLoop::Shutdown();
}

TEST(Audio, ADamagedClipIsOneErrorThatNamesIt) {
    // The WAV header takes 44 bytes. The cut at 30 breaks the header itself, and the cut at 1000
    // leaves it whole with 956 of the 2,000 samples it promises.
    for (const std::string& bytes : {""s, "noise"s, kWav.substr(0, 30), kWav.substr(0, 1000)}) {
        AssetBundle bundle("sound/chime", {{"chime.wav", bytes}});
        EXPECT_FALSE(bundle.Load<AudioClip>("chime"));
        EXPECT_EQ(test::ExpectError("sound/chime:chime.wav"), 1);
    }
}

}  // namespace
}  // namespace wm
