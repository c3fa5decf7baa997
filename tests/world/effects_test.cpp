/*
 * Plays pooled effects, effect sounds and music, and checks when each begins, ends or is left
 * alone. The effect comes from a bundle held in memory and a one-row table, both of which must be
 * set up before the pool is asked for effect 1. Times are checked shortly before and after the
 * moment in question.
 */
#include "config/effect_config.h"
#include "engine/audio/audio_source.h"
#include "engine/io/asset_bundle.h"
#include "support/game/tables.h"
#include "support/harness.h"
#include "world/effects/effect_pool_mgr.h"
#include "world/effects/effect_tool.h"
#include "world/effects/sound_mgr.h"

namespace wm {
namespace {

using Effects = test::GuiTest;

// The play time is 0.5 delay, 2 duration and 1 lifetime, 3.5 in all. The inactive system would
// make it longer if it were counted.
constexpr char kSpark[] = R"(
    <Prefab name="spark">
      <ParticleSystem name="Long" startDelay="0.5" duration="2" lifetime="1"/>
      <ParticleSystem name="Off" duration="9" active="false"/>
    </Prefab>)";

TEST_F(Effects, APooledOneReturnsAfterItsPlayTimeWithWhatWasAttached) {
    const auto bundle = MakeRef<AssetBundle>("effect/scene/spark", AssetBundle::Files{{"spark.xml", kSpark}});
    Assets::SetResolver([bundle](const std::string&) { return bundle; });
    test::FillTable<EffectConfigMgr>("ID|EffectFolder|EffectName", {"1|spark"});
    EffectPoolMgr& pool = EffectPoolMgr::Instance();

    bool finished = false;
    const Handle<Node> effect = pool.PlaySceneOnceEffect(1, {1, 2, 3}, {}, [&] { finished = true; });
    const Handle<Node> attached = pool.PlaySceneEffect(1, {});
    EXPECT_FLOAT_EQ(EffectTool::GetEffectMaxDuration(effect), 3.5F);
    // The attached effect was started without an end of its own. It must be detached and returned
    // with its parent, or it would stay under a node that the pool hands out again.
    attached->SetParent(effect);
    RunFor(3.4F);
    EXPECT_FALSE(finished);
    RunFor(0.2F);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(effect->ActiveSelf() || attached->ActiveSelf() || attached->IsChildOf(effect));

    const Handle<Node> again = pool.PlaySceneEffect(1, {});
    EXPECT_TRUE(again == effect || again == attached);
    EXPECT_EQ(again->Name(), "pool_object_spark");
}

TEST_F(Effects, TheirSoundsPlayAfterTheirDelayEachTimeTheyAreShown) {
    const Handle<Node> effect = Build(R"(<EffectAudioCtrl audioItems="0.5 sound/bg_music_victory"/>)");
    // The second round fails if hiding the effect does not start the delay afresh.
    for (int showing = 0; showing < 2; ++showing) {
        RunFor(0.3F);
        EXPECT_FALSE(effect->Get<AudioSource>()->IsPlaying());
        RunFor(0.3F);
        EXPECT_TRUE(effect->Get<AudioSource>()->IsPlaying());
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

TEST_F(Effects, MusicIsNotRestartedAndAMissingSoundEndsAtOnce) {
    SoundMgr& sounds = SoundMgr::Instance();
    sounds.PlaySound("BG_MUSIC_BATTLE_NORMAL_TRAINER");
    EXPECT_TRUE(EqualsIgnoreCase(Audio::Music()->name, "bg_music_battle_normal_trainer_1"));
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.5F);
    sounds.PlaySound("no_such_tune");
    EXPECT_TRUE(Audio::Music());
    Audio::StopMusic();
    // The unknown name did not displace the remembered one, so this counts as the tune already
    // chosen and stays silent even though the music was stopped.
    sounds.PlaySound("BG_MUSIC_BATTLE_NORMAL_TRAINER");
    EXPECT_FALSE(Audio::Music());

    bool finished = false;
    // The callback comes before PlaySFX returns, so a caller waiting for the sound's end is not
    // left hanging.
    sounds.PlaySFX("no_such_sound", [&] { finished = true; });
    EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace wm
