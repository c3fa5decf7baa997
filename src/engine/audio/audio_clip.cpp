/*
 * Keeps a WAV file's bytes in memory, measures their length at once so that a damaged file fails
 * while loading, and makes the mixer's two forms of the sound only when asked.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace wm {
namespace {

constexpr int kLowestRate = 4000;
constexpr int kHighestRate = 192000;

// Reads straight from the string without copying it, so the bytes must stay in place for as long
// as the result is in use.
SDL_RWops* Open(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

float MeasureLength(const std::string& wav) {
    // Unless told otherwise, SDL plays whatever is left of a truncated file.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(Open(wav), SDL_TRUE, &format, &samples, &size)) {
        throw Error(std::string("The sound is damaged: ") + SDL_GetError());
    }
    SDL_FreeWAV(samples);
    if (size == 0 || format.channels == 0 || format.freq < kLowestRate || format.freq > kHighestRate) {
        throw Error("The sound is empty or has an unusable sample rate");
    }
    // Stereo at 16 bits makes 4 bytes a frame, so 176400 bytes at 44100 Hz last one second.
    const int frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
    return static_cast<float>(size / frameBytes) / static_cast<float>(format.freq);
}

}  // namespace

Ref<AudioClip> AudioClip::Decode(const AssetFile& file) {
    return MakeRef<AudioClip>(file.KeptBytes());
}

// The length is measured from the member, as the parameter has been moved from by then. This
// relies on wav being declared before length.
AudioClip::AudioClip(std::string wav) : wav(std::move(wav)), length(MeasureLength(this->wav)) {}

AudioClip::~AudioClip() {
    Mix_FreeChunk(chunk);
    Mix_FreeMusic(stream);
}

Mix_Chunk* AudioClip::Chunk() {
    if (!chunk) {
        chunk = Mix_LoadWAV_RW(Open(wav), SDL_TRUE);
    }
    return chunk;
}

Mix_Music* AudioClip::Stream() {
    if (!stream) {
        stream = Mix_LoadMUSType_RW(Open(wav), MUS_WAV, SDL_TRUE);
    }
    return stream;
}

}  // namespace wm
