/*
 * Moves a pet's level and experience towards a target in steps, so that a bar can follow. An owner
 * builds the object from a curve and two points, calls Advance once a frame until IsDone, and
 * draws Level and Share in between. Needed is the common measure: where it is 0, Advance jumps to
 * the target and Share reports a full bar.
 */
#include "battle/ui/results/exp_fill.h"

#include <cmath>

#include "battle/room/fight_room.h"
#include "core/co_delegator.h"
#include "pets/tables/level_config.h"
#include "pets/tables/pet_config.h"
#include "world/effects/sound_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kTopLevel = 100;
constexpr float kLevelUpSoundDelay = 0.15F;
constexpr float kLongGainShare = 0.8F;

constexpr float kBaseSpeed = 70;
constexpr float kSpeedPerLevelGained = 50;
constexpr std::uint32_t kManyLevels = 3;
constexpr float kSpeedFactor = 3;

float SpeedGrowthAt(std::uint32_t level) {
    if (level <= 15) {
        return 0.07F;
    }
    if (level <= 30) {
        return 0.2F;
    }
    return level <= 45 ? 0.3F : 0.5F;
}

}  // namespace

List<std::uint32_t> ExpFill::CurveOf(std::uint32_t petCfgId) {
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(static_cast<int>(petCfgId));
    const Ref<LevelConfig> levels =
        species ? LevelConfigMgr::Instance().GetConfig(species->LevelingRate) : nullptr;
    return levels ? levels->Exp : List<std::uint32_t>();
}

void ExpFill::PlayLevelUpSounds(const FightRoom& room) {
    SoundMgr::Instance().PlaySFX("SFX_EXP_FULL");
    CoDelegator::DelaySecondsAction(kLevelUpSoundDelay,
                                    {&room, [] { SoundMgr::Instance().PlaySFX("SFX_LEVEL_UP"); }});
}

ExpFill::ExpFill(List<std::uint32_t> curve, Point from, Point to)
    : curve(std::move(curve)),
      curLv(std::min(from.level, to.level)),
      toLv(to.level),
      changeLv(toLv - curLv),
      curExp(static_cast<float>(from.exp)),
      toExp(static_cast<float>(to.exp)) {}

bool ExpFill::Advance(float seconds) {
    const float needed = Needed();
    if (needed == 0) {
        curLv = toLv;
        curExp = toExp;
        return false;
    }
    // Whole points a frame, as the server's figures are whole.
    curExp += std::trunc(seconds * Speed());
    const bool gainsLevel = curLv < toLv && curExp >= needed;
    if (gainsLevel) {
        // The surplus carries over: with 100 needed, 90 held and 17 gained, the next level starts
        // at 7.
        curExp -= needed;
        ++curLv;
    }
    if (curLv == toLv) {
        curExp = std::min(curExp, toExp);
    }
    return gainsLevel;
}

bool ExpFill::IsDone() const {
    return curLv == toLv && curExp >= std::min(toExp, Needed());
}

float ExpFill::Share() const {
    return Needed() == 0 ? 1 : std::min(curExp / Needed(), 1.0F);
}

float ExpFill::Speed() const {
    // Gains of three levels or more raise the base, to 220 for three. At level 20 with one level
    // to gain, (20 * 0.2 + 1) * 70 = 350, times 3, gives 1050 points a second.
    const float base = changeLv < kManyLevels ? kBaseSpeed : kSpeedPerLevelGained * changeLv + kBaseSpeed;
    return std::trunc((curLv * SpeedGrowthAt(curLv) + 1) * base) * kSpeedFactor;
}

bool ExpFill::IsLongGain() const {
    // Going from 900 of 1000 to 100 in the next level leaves 1000 + 100 - 900 = 200, less than the
    // 800 that count as long. The answer shrinks as the fill advances, so it is asked for before
    // the first step.
    return changeLv > 1 || Needed() * changeLv + toExp - curExp >= Needed() * kLongGainShare;
}

float ExpFill::Needed() const {
    const int level = static_cast<int>(curLv);
    return curLv < kTopLevel && curve.HasIndex(level) ? static_cast<float>(curve[level]) : 0;
}

}  // namespace wm
