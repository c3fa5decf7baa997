#pragma once

#include <string>
#include <string_view>

#include "engine/io/asset.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace wm {

class AudioClip : public Asset {
public:
    static constexpr std::string_view kExtensions = "wav";
    static Ref<AudioClip> Decode(const AssetFile& file);

    /// Throws on a damaged file.
    explicit AudioClip(std::string wav);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip() override;

    /// In seconds.
    float Length() const { return length; }

    /// The samples in the open device's format, converted on first use. For the mixer's effects.
    Mix_Chunk* Chunk();

    /// The file read as it plays, opened on first use. For the mixer's music, which is long: in the device's
    /// format its samples would take ten times the file.
    _Mix_Music* Stream();

private:
    std::string wav;
    float length = 0;
    Mix_Chunk* chunk = nullptr;
    _Mix_Music* stream = nullptr;
};

}  // namespace wm
