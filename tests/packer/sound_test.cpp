/*
 * Checks the length of synthesised sound: one bell note lasts over 1.4 seconds by itself, but
 * exactly 1 once loopLength is 1.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "packer/sound/synth.h"

namespace wm::pack {
namespace {

TEST(Synthesiser, AnEffectRingsOutAndALoopKeepsItsExactLength) {
    Score score{.notes = {{Instrument::Find("bell"), 0.5F, 0.5F, {440}}}};
    EXPECT_GT(AudioClip(Synthesise(score)).Length(), 1.4F);
    score.loopLength = 1;
    EXPECT_FLOAT_EQ(AudioClip(Synthesise(score)).Length(), 1);
}

}  // namespace
}  // namespace wm::pack
