#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/base/callback.h"

/// Music and sound effects. What is playing, and when it ends, follows the engine's unscaled clock, so the
/// game behaves the same with or without a device. Volumes run from 0 to 1.
namespace wm::Audio {

/// Names a playing sound; 0 is none.
using VoiceId = std::uint64_t;

/// Until this has succeeded the game is silent. Having no device is no error.
bool OpenDevice();
void CloseDevice();

/// Loops the clip in place of the present music.
void PlayMusic(Ref<AudioClip> clip);
void StopMusic();
Ref<AudioClip> Music();

/// `onFinished` is called once the clip has played to its end, but not when it is stopped.
VoiceId PlayOneShot(Ref<AudioClip> clip, float volume = 1, Action<> onFinished = nullptr);
VoiceId PlayLoop(Ref<AudioClip> clip, float volume = 1);
bool IsPlaying(VoiceId voice);
void SetVolume(VoiceId voice, float volume);
void Stop(VoiceId voice);

/// Holds whatever is playing. Sounds that start afterwards are heard.
void Pause();
void UnPause();

float MusicVolume();
void SetMusicVolume(float volume);
float EffectsVolume();
void SetEffectsVolume(float volume);

/// Scales music and effects alike.
float ListenerVolume();
void SetListenerVolume(float volume);

}  // namespace wm::Audio
