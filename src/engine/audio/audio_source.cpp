/*
 * Keeps the id of the source's latest voice and hands its settings to Audio, where an id that has
 * ended matches nothing and so needs no clearing here.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/fields.h"

namespace wm {

WM_COMPONENT(AudioSource);

void AudioSource::Play() {
    Stop();
    if (IsActiveAndEnabled()) {
        voice = loop ? Audio::PlayLoop(clip, volume) : Audio::PlayOneShot(clip, volume);
    }
}

void AudioSource::SetVolume(float value) {
    // Kept as given for the next Play; Audio clamps its own copy.
    volume = value;
    Audio::SetVolume(voice, volume);
}

void AudioSource::Describe(Fields& fields) {
    fields.Add("clip", clip);
    fields.Add("loop", loop);
    fields.Add("playOnAwake", playOnAwake);
    fields.Add("volume", volume);
}

void AudioSource::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

}  // namespace wm
