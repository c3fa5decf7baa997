/*
 * Each showing starts one task per sound that has a clip; the task waits out its delay and plays
 * through the shared source. Start covers the first showing and OnEnable the later ones.
 */
#include "world/effects/effect_audio_ctrl.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {

WM_COMPONENT(EffectAudioCtrl);

void ParseField(std::string_view text, const FieldContext& context, EffectAudioItem& item) {
    const List<std::string> words = SplitNonEmpty(text, " ");
    // "0.2 sound/hit" gives two words; a clip name with a space gives three and is refused.
    if (words.Count() != 2) {
        throw Error("A sound is a delay and a clip");
    }
    ParseField(words.front(), context, item.delayTime);
    ParseField(words.back(), context, item.clip);
}

void EffectAudioCtrl::Describe(Fields& fields) {
    fields.Add("audioItems", audioItems);
}

void EffectAudioCtrl::Start() {
    audioSource = node->GetOrAdd<AudioSource>();
    audioSource->playOnAwake = false;
    // OnEnable plays nothing until this is cleared, so its tasks find audioSource set.
    isFirst = false;
    Play();
}

void EffectAudioCtrl::OnEnable() {
    if (!isFirst) {
        Play();
    }
}

void EffectAudioCtrl::Play() {
    for (const EffectAudioItem& item : audioItems) {
        if (item.clip) {
            StartTask(PlayItem(item));
        }
    }
}

Task EffectAudioCtrl::PlayItem(EffectAudioItem item) {
    co_await Seconds(item.delayTime);
    audioSource->clip = item.clip;
    audioSource->Play();
}

}  // namespace wm
