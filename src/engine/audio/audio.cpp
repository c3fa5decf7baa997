/*
 * Keeps a list of voices whose ends are counted down on the engine's clock, and lets SDL_mixer
 * play those that have a channel. Start puts a voice in the list, Advance takes it out when its
 * time is up and calls onFinished, and Stop takes it out early without that call. A voice with no
 * channel, for want of a device or of a free one, runs its time in silence. The functions share
 * one Mixer behind State, whose first use also hooks Advance into the scene loop's input phase.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/checked.h"
#include "engine/base/clock.h"
#include "engine/base/list.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/scene/scene_loop.h"

namespace wm::Audio {
namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceBufferFrames = 1024;
constexpr int kChannelCount = 32;
// Music streams apart from the mixer's channels; this one only marks its voice as heard.
constexpr int kMusicChannel = 0;
constexpr int kNoChannel = -1;

struct Voice {
    Ref<AudioClip> clip;
    float volume = 1;
    bool loops = false;
    bool isMusic = false;
    Action<> onFinished;
    VoiceId id = 0;
    // Seconds left on the unscaled clock. In a looping voice it stays at the clip's length.
    float remaining = 0;
    bool paused = false;
    int channel = kNoChannel;
};

struct Mixer {
    List<Voice> voices;
    // Raised before it is used, so ids start at 1 and are not handed out twice. A stale id, or 0,
    // simply finds no voice.
    VoiceId lastId = 0;
    VoiceId music = 0;
    float musicVolume = 1;
    float effectsVolume = 1;
    float listenerVolume = 1;
    bool hasDevice = false;
};

void Advance();

// Never destroyed: sources may stop their sounds as the program exits.
Mixer& State() {
    static Mixer* mixer = [] {
        SceneLoop::On(SceneLoop::Phase::Input).Add(nullptr, &Advance);
        return new Mixer;
    }();
    return *mixer;
}

int IndexOf(VoiceId id) {
    return State().voices.FindIndex([id](const Voice& voice) { return voice.id == id; });
}

int FirstFinished() {
    return State().voices.FindIndex([](const Voice& voice) { return voice.remaining <= 0; });
}

void Advance() {
    List<Voice>& voices = State().voices;
    for (Voice& voice : voices) {
        if (!voice.loops && !voice.paused) {
            voice.remaining -= Time::UnscaledDeltaTime();
        }
    }
    // The voice leaves the list before its callback runs, and the search starts over each time,
    // because the callback may start or stop sounds and so shift the indices.
    for (int index = FirstFinished(); index >= 0; index = FirstFinished()) {
        Guard("The end of a sound", voices.RemoveAt(index).onFinished);
    }
}

// Effects use channels 1 to 31, so a 32nd effect at the same time gets none. A channel counts as
// taken while a voice in the list names it, whatever the mixer is doing with it.
int FreeChannel() {
    for (int channel = kMusicChannel + 1; channel < kChannelCount; ++channel) {
        if (State().voices.FindIndex([=](const Voice& voice) { return voice.channel == channel; }) < 0) {
            return channel;
        }
    }
    return kNoChannel;
}

void ApplyVolume(const Voice& voice) {
    const Mixer& mixer = State();
    const float group = voice.isMusic ? mixer.musicVolume : mixer.effectsVolume;
    if (voice.channel == kNoChannel) {
        return;
    }
    // With the voice at 0.5, its group at 0.5 and the listener at 1, SDL's full volume of 128
    // becomes 32.
    const int volume = RoundToInt(voice.volume * group * mixer.listenerVolume * MIX_MAX_VOLUME);
    if (voice.isMusic) {
        Mix_VolumeMusic(volume);
    } else {
        Mix_Volume(voice.channel, volume);
    }
}

void Sound(const Voice& voice) {
    if (voice.isMusic) {
        Mix_PlayMusic(voice.clip->Stream(), voice.loops ? -1 : 0);
    } else {
        Mix_PlayChannel(voice.channel, voice.clip->Chunk(), voice.loops ? -1 : 0);
    }
}

void Hold(const Voice& voice, bool paused) {
    if (voice.isMusic) {
        (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
    } else {
        (paused ? Mix_Pause : Mix_Resume)(voice.channel);
    }
}

void Silence(const Voice& voice) {
    if (voice.isMusic) {
        Mix_HaltMusic();
    } else {
        Mix_HaltChannel(voice.channel);
    }
}

// The group is a reference into the mixer's state and must be set before the loop, since
// ApplyVolume reads it from there. Every voice is refreshed, as the listener's volume touches
// music and effects alike.
void SetGroupVolume(float& group, float volume) {
    group = Clamp01(volume);
    for (const Voice& voice : State().voices) {
        ApplyVolume(voice);
    }
}

VoiceId Start(Voice voice) {
    if (!voice.clip) {
        return 0;
    }
    Mixer& mixer = State();
    voice.id = ++mixer.lastId;
    voice.remaining = voice.clip->Length();
    if (mixer.hasDevice) {
        voice.channel = voice.isMusic ? kMusicChannel : FreeChannel();
    }
    if (voice.channel != kNoChannel) {
        // The volume comes first: a channel keeps the level of its last sound, and the new one
        // would begin at that.
        ApplyVolume(voice);
        Sound(voice);
    }
    mixer.voices.push_back(std::move(voice));
    return mixer.lastId;
}

void SetPaused(bool paused) {
    for (Voice& voice : State().voices) {
        // Voices without a channel are marked too, since the mark is what stops their countdown in
        // Advance.
        voice.paused = paused;
        if (voice.channel != kNoChannel) {
            Hold(voice, paused);
        }
    }
}

}  // namespace

bool OpenDevice() {
    if (State().hasDevice) {
        return true;
    }
    // The audio system is ours to start and stop, so that a device opened again reads the driver chosen now.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("Running without sound: {0}", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, 2, kDeviceBufferFrames) != 0) {
        Log::Info("Running without sound: {0}", SDL_GetError());
        // Undoes the start above, so that a later attempt begins anew.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannelCount);
    State().hasDevice = true;
    return true;
}

void CloseDevice() {
    if (std::exchange(State().hasDevice, false)) {
        for (Voice& voice : State().voices) {
            // The voices go on being timed but must no longer reach the mixer. Opening the device
            // again gives them no channel back; only sounds started afterwards are heard.
            voice.channel = kNoChannel;
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void PlayMusic(Ref<AudioClip> clip) {
    // The old music ends even when the new clip is null; Start then gives 0, which stands for no
    // music.
    StopMusic();
    State().music = Start({.clip = std::move(clip), .loops = true, .isMusic = true});
}

void StopMusic() {
    Stop(State().music);
}

Ref<AudioClip> Music() {
    const int index = IndexOf(State().music);
    return index < 0 ? nullptr : State().voices[index].clip;
}

VoiceId PlayOneShot(Ref<AudioClip> clip, float volume, Action<> onFinished) {
    return Start({.clip = std::move(clip), .volume = Clamp01(volume), .onFinished = std::move(onFinished)});
}

VoiceId PlayLoop(Ref<AudioClip> clip, float volume) {
    return Start({.clip = std::move(clip), .volume = Clamp01(volume), .loops = true});
}

bool IsPlaying(VoiceId voice) {
    return IndexOf(voice) >= 0;
}

void SetVolume(VoiceId voice, float volume) {
    if (const int index = IndexOf(voice); index >= 0) {
        State().voices[index].volume = Clamp01(volume);
        ApplyVolume(State().voices[index]);
    }
}

void Stop(VoiceId voice) {
    if (const int index = IndexOf(voice); index >= 0) {
        // Holding the removed voice keeps its clip alive until the channel has been silenced.
        const Voice stopped = State().voices.RemoveAt(index);
        if (stopped.channel != kNoChannel) {
            Silence(stopped);
        }
    }
}

void Pause() {
    SetPaused(true);
}

void UnPause() {
    SetPaused(false);
}

float MusicVolume() {
    return State().musicVolume;
}

void SetMusicVolume(float volume) {
    SetGroupVolume(State().musicVolume, volume);
}

float EffectsVolume() {
    return State().effectsVolume;
}

void SetEffectsVolume(float volume) {
    SetGroupVolume(State().effectsVolume, volume);
}

float ListenerVolume() {
    return State().listenerVolume;
}

void SetListenerVolume(float volume) {
    SetGroupVolume(State().listenerVolume, volume);
}

}  // namespace wm::Audio
