#pragma once

#include <string>
#include <string_view>

#include "core/singleton.h"
#include "engine/base/callback.h"

namespace wm {

/// Music and sound effects by name. A clip that is missing plays nothing.
class SoundMgr : public Singleton<SoundMgr> {
public:
    /// Loops the music, unless it is playing already.
    void PlaySound(std::string_view musicName);

    /// `onFinish` follows after the clip's length, or at once when there is no such clip.
    void PlaySFX(std::string_view soundName, Action<> onFinish = nullptr);

    void Pause();
    void UnPause();

private:
    std::string lastPlaySoundName;
};

/// The sounds of the card and chest shows, by rarity. Empty for an unknown rank.
namespace MusicResTool {

std::string BuyCardSoundNameByRank(int rank);
std::string GetNewCardSoundNameByRank(int rank);

}  // namespace MusicResTool

}  // namespace wm
