#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace wm::pack {

// A timbre. Times are in seconds.
struct Instrument {
    // Null for an unknown name.
    static const Instrument* Find(std::string_view name);

    std::string_view name;
    // The strength of the first harmonics; none for noise, whose pitch is where its filter closes.
    std::array<float, 5> harmonics{};
    float attack = 0;
    // How fast a held note fades, and how much faster each further harmonic does.
    float decay = 0;
    float dulling = 0;
    float release = 0;
    float vibrato = 0;
};

struct Note {
    const Instrument* instrument = nullptr;
    float start = 0;
    float length = 0;
    // In hertz; the pitch glides through these in equal times.
    std::vector<float> pitches;
    float volume = 1;
    // A flutter of loudness, in hertz: growls and trills.
    float flutter = 0;
};

struct Score {
    std::vector<Note> notes;
    // What rings past the end of a loop sounds at its beginning. Zero for a sound that plays once.
    float loopLength = 0;
    float echo = 0;
    float peak = 1;
};

// A mono mu-law WAV file, which takes one byte a sample.
std::string Synthesise(const Score& score);

}  // namespace wm::pack
