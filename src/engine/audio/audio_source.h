#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace wm {

/// Plays one clip at a time for as long as its node is active, equally loud wherever that is.
class AudioSource : public Component {
public:
    /// From the beginning, cutting off what this source was playing.
    void Play();
    void Stop() { Audio::Stop(voice); }
    bool IsPlaying() const { return Audio::IsPlaying(voice); }

    float Volume() const { return volume; }
    void SetVolume(float value);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Ref<AudioClip> clip;
    bool loop = false;
    /// Plays whenever the source is enabled.
    bool playOnAwake = true;

private:
    float volume = 1;
    Audio::VoiceId voice = 0;
};

}  // namespace wm
