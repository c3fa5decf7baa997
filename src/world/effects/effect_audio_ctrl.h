#pragma once

#include "engine/audio/audio_source.h"
#include "engine/base/list.h"

namespace wm {

struct FieldContext;

/// One sound of an effect. Written in files as the delay in seconds and the clip: "0.2 sound/hit".
struct EffectAudioItem {
    float delayTime = 0;
    Ref<AudioClip> clip;
};

void ParseField(std::string_view text, const FieldContext& context, EffectAudioItem& item);

/// Plays an effect's sounds each time it is shown. They share one source, so a later one cuts off an earlier.
class EffectAudioCtrl : public Component {
public:
    void Play();

    void Describe(Fields& fields) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { StopAllTasks(); }

    List<EffectAudioItem> audioItems;

private:
    Task PlayItem(EffectAudioItem item);

    Handle<AudioSource> audioSource;
    bool isFirst = true;
};

}  // namespace wm
