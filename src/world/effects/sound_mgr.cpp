/*
 * Plays music and one-shot sounds by clip name. PlaySound remembers the last music it started, so
 * as to skip repeats; PlaySFX keeps no state and reports the end through a delayed callback. The
 * MusicResTool functions only build names.
 */
#include "world/effects/sound_mgr.h"

#include <array>

#include "assets/local_asset_mgr.h"
#include "core/co_delegator.h"
#include "core/edition.h"
#include "core/local_save.h"
#include "engine/audio/audio.h"
#include "engine/base/text.h"

namespace wm {
namespace {

constexpr int kDefaultMusicPercent = 50;
constexpr float kPercent = 0.01F;
constexpr std::string_view kTrainerMusic = "bg_music_battle_normal_trainer";
constexpr std::string_view kTrainerMusicInUse = "bg_music_battle_normal_trainer_1";

std::string SoundOfRank(const char* show, int rank) {
    constexpr std::array kRarities{"Common", "Excellent", "Rare", "Legendary", "Epic"};
    // Ranks count from 1: "BuyCard" with rank 3 gives "BuyCardRare", while 0 and 6 give an empty
    // name.
    if (rank < 1 || rank > std::ssize(kRarities)) {
        return {};
    }
    return std::string(show) + kRarities.at(static_cast<std::size_t>(rank - 1));
}

}  // namespace

void SoundMgr::PlaySound(std::string_view musicName) {
    // Swapped before the comparison below, since lastPlaySoundName holds the name in use;
    // otherwise a repeat would not be noticed.
    if (EqualsIgnoreCase(musicName, kTrainerMusic)) {
        musicName = kTrainerMusicInUse;
    }
    if (musicName.empty() || musicName == lastPlaySoundName) {
        return;
    }
    LocalAssetMgr& assets = LocalAssetMgr::Instance();
    const Ref<AudioClip> clip =
        Edition::IsVest() ? assets.LoadTRVXSound(musicName) : assets.LoadSound(musicName);
    if (!clip) {
        return;
    }
    Audio::PlayMusic(clip);
    const int percent = LocalSave::GetInt(LocalSaveDef::BACKGOUND_MUSIC_VOLUNE, kDefaultMusicPercent);
    // The saved volume is a percentage: 50 becomes 0.5.
    Audio::SetMusicVolume(static_cast<float>(percent) * kPercent);
    // Set only once a clip was found, so a name whose clip is missing is tried again on the next
    // call.
    lastPlaySoundName = musicName;
}

void SoundMgr::PlaySFX(std::string_view soundName, Action<> onFinish) {
    const Ref<AudioClip> clip = LocalAssetMgr::Instance().LoadSound(soundName);
    if (!clip) {
        // A caller that waits for the end goes on even without a clip.
        onFinish();
        return;
    }
    Audio::PlayOneShot(clip);
    CoDelegator::DelaySecondsAction(clip->Length(), std::move(onFinish));
}

void SoundMgr::Pause() {
    Audio::Pause();
}

void SoundMgr::UnPause() {
    Audio::UnPause();
}

std::string MusicResTool::BuyCardSoundNameByRank(int rank) {
    return SoundOfRank("BuyCard", rank);
}

std::string MusicResTool::GetNewCardSoundNameByRank(int rank) {
    return SoundOfRank("OpenChest", rank);
}

}  // namespace wm
