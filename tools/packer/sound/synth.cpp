/*
 * Renders a score into samples and encodes them as a WAV file. Synthesise sizes one buffer, lets a
 * Player add each note to it, then adds the echo, and only then measures the loudest sample to set
 * the gain. The buffer is treated as a ring, so the tails of notes and echoes in a loop carry on
 * at its start, while a sound that plays once gets a buffer long enough to hold them.
 */
#include "packer/sound/synth.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace wm::pack {

namespace {

constexpr int kEffectRate = 22050;
constexpr int kMusicRate = 16000;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kVibratoRate = 5.5F;
constexpr float kVibratoOnset = 0.3F;
constexpr float kFlutterDepth = 0.4F;
// Envelopes and pitches change slowly, so they are worked out once for this many samples.
constexpr int kBlock = 16;
constexpr std::array kEchoDelays{0.071F, 0.137F, 0.229F, 0.353F};
constexpr float kEchoFade = 0.6F;

// Attack and release must stay above zero, since LoudnessAt divides by them. Voices with empty
// harmonics are played as noise.
constexpr Instrument kInstruments[] = {
    {"sine", {1}, 0.004F, 0, 0, 0.04F},
    {"blip", {1, 0.15F, 0.2F}, 0.002F, 14, 8, 0.03F},
    {"bell", {1, 0.35F, 0.05F, 0.2F}, 0.002F, 3, 2.5F, 0.45F},
    {"marimba", {1, 0, 0, 0.3F}, 0.002F, 7, 6, 0.15F},
    {"harp", {1, 0.45F, 0.22F, 0.1F, 0.05F}, 0.003F, 3.5F, 2.5F, 0.3F},
    {"flute", {1, 0.22F, 0.1F}, 0.035F, 0.5F, 0, 0.1F, 0.005F},
    {"reed", {1, 0.1F, 0.45F, 0.08F, 0.2F}, 0.015F, 1, 0.4F, 0.06F, 0.004F},
    {"horn", {1, 0.6F, 0.4F, 0.22F, 0.12F}, 0.02F, 1, 0.5F, 0.08F, 0.003F},
    {"pad", {1, 0.25F, 0.08F}, 0.3F, 0.1F, 0, 0.5F, 0.002F},
    {"bass", {1, 0.5F, 0.2F, 0.06F}, 0.006F, 2, 2, 0.06F},
    {"thump", {1, 0.2F}, 0.002F, 16, 10, 0.04F},
    {"burst", {}, 0.002F, 16, 0, 0.04F},
    {"wind", {}, 0.1F, 1.5F, 0, 0.15F},
};

// Glides by equal ratios: halfway from 150 to 50 Hz is 150 * (1/3)^0.5 = 86.6 Hz, not 100. The
// last pitch holds through the release. The note needs at least one pitch, or the subtraction
// below wraps round.
float PitchAt(const Note& note, float time) {
    const std::size_t last = note.pitches.size() - 1;
    const float place = std::min(time / note.length, 1.0F) * static_cast<float>(last);
    const auto index = static_cast<std::size_t>(place);
    const float from = note.pitches[index];
    const float glide = std::pow(note.pitches[std::min(index + 1, last)] / from, place - std::floor(place));
    const float depth = note.instrument->vibrato * std::min(time / kVibratoOnset, 1.0F);
    return from * glide * (1 + depth * std::sin(kTurn * kVibratoRate * time));
}

float LoudnessAt(const Note& note, float time) {
    const Instrument& instrument = *note.instrument;
    const float rise = std::min(time / instrument.attack, 1.0F);
    // Stays 1 until the note's length is over, then drops to 0 during the release; squared below,
    // it leaves a quarter at the halfway point.
    const float fall = std::clamp(1 - (time - note.length) / instrument.release, 0.0F, 1.0F);
    const float flutter = 1 - kFlutterDepth * (1 - std::cos(kTurn * note.flutter * time));
    return note.volume * rise * fall * fall * flutter * std::exp(-instrument.decay * time);
}

class Player {
public:
    Player(const Note& note, float rate, unsigned seed) : note(note), rate(rate), random(seed) {}

    void AddTo(std::vector<float>& samples) {
        const auto first = static_cast<std::size_t>(note.start * rate);
        const auto count = static_cast<int>((note.length + note.instrument->release) * rate);
        const bool isNoise = note.instrument->harmonics[0] == 0;
        for (int block = 0; block < count; block += kBlock) {
            const float time = static_cast<float>(block) / rate;
            const float from = LoudnessAt(note, time);
            // The next block starts from this same loudness, so there are no jumps to be heard as
            // clicks.
            const float to = LoudnessAt(note, time + kBlock / rate);
            Tune(time);
            for (int index = 0; index < kBlock; ++index) {
                const float loudness = std::lerp(from, to, static_cast<float>(index) / kBlock);
                // Besides looping the tail, the modulo keeps the last block inside the buffer, as
                // it can run up to 15 samples past count.
                samples[(first + block + index) % samples.size()] += loudness * (isNoise ? Hiss() : Ring());
            }
        }
    }

private:
    void Tune(float time) {
        step = PitchAt(note, time) / rate;
        const float dulled = std::exp(-note.instrument->dulling * time);
        float share = 1;
        for (std::size_t index = 0; index < harmonics.size(); ++index) {
            // The step is in cycles per sample, and above 0.5 a harmonic would fold back as a
            // false lower tone. At 16000 Hz the fifth harmonic of 1760 Hz has 0.11 * 5 = 0.55 and
            // is silenced.
            const bool fitsTheRate = step * static_cast<float>(index + 1) < 0.5F;
            harmonics[index] = fitsTheRate ? note.instrument->harmonics[index] * share : 0;
            share *= dulled;
        }
    }

    // Each harmonic follows from the two below it: sin((n + 1)x) = 2 cos(x) sin(nx) - sin((n - 1)x).
    float Ring() {
        phase += step;
        phase -= std::floor(phase);
        const float twiceCosine = 2 * std::cos(kTurn * phase);
        float below = 0;
        float wave = std::sin(kTurn * phase);
        float sum = 0;
        for (const float strength : harmonics) {
            sum += strength * wave;
            below = std::exchange(wave, twiceCosine * wave - below);
        }
        return sum;
    }

    // The difference of two low-pass filters is a band around the pitch.
    float Hiss() {
        const float white = static_cast<float>(random()) / static_cast<float>(random.max()) * 2 - 1;
        // The share of the way the filter moves towards each new sample. For 6000 Hz at a rate of
        // 22050 it would be 1.71, so the cap applies.
        const float opening = std::min(kTurn * step, 0.95F);
        upper += opening * (white - upper);
        lower += opening / 2 * (upper - lower);
        // A narrower filter lets less noise through; dividing by the root evens out the loudness
        // between pitches.
        return (upper - lower) * 2 / std::sqrt(opening);
    }

    const Note& note;
    const float rate;
    std::minstd_rand random;
    std::array<float, 5> harmonics{};
    float step = 0;
    float phase = 0;
    float upper = 0;
    float lower = 0;
};

float LengthOf(const Score& score) {
    if (score.loopLength > 0) {
        return score.loopLength;
    }
    constexpr float kMargin = 0.01F;
    float end = 0;
    for (const Note& note : score.notes) {
        end = std::max(end, note.start + note.length + note.instrument->release);
    }
    // Without room for the longest delay, AddEcho would wrap the tail on to the start. The delays
    // must stay in rising order for back() to be the longest.
    return end + kMargin + (score.echo > 0 ? kEchoDelays.back() : 0);
}

void AddEcho(std::vector<float>& samples, float strength, float rate) {
    // Repeats are taken from a copy, so they do not echo again. A strength of 0.5 gives repeats of
    // 0.5, 0.3, 0.18 and 0.108.
    const std::vector<float> dry = samples;
    for (const float seconds : kEchoDelays) {
        const auto delay = static_cast<std::size_t>(seconds * rate);
        for (std::size_t index = 0; index < dry.size(); ++index) {
            samples[(index + delay) % samples.size()] += dry[index] * strength;
        }
        strength *= kEchoFade;
    }
}

char ToMuLaw(float sample) {
    constexpr unsigned kBias = 132;
    constexpr float kLargest = 32635;
    // The bias keeps the magnitude between 132 and 32767, so its bit width is 8 to 15 and the
    // exponent 0 to 7, which fits three bits. Silence gives 132, with exponent and low bits 0, and
    // is stored inverted as 0xFF.
    const unsigned magnitude = static_cast<unsigned>(std::min(std::abs(sample), 1.0F) * kLargest) + kBias;
    const unsigned exponent = std::bit_width(magnitude) - 8;
    const unsigned sign = sample < 0 ? 0x80 : 0;
    return static_cast<char>(~(sign | exponent << 4 | (magnitude >> (exponent + 3) & 0x0F)));
}

std::string LittleEndian(std::size_t value, int size) {
    std::string bytes;
    for (int index = 0; index < size; ++index) {
        bytes += static_cast<char>(value >> (8 * index));
    }
    return bytes;
}

std::string Chunk(const std::string& tag, const std::string& body) {
    // The size leaves out the padding byte that brings an odd body to an even length.
    return tag + LittleEndian(body.size(), 4) + body + std::string(body.size() % 2, '\0');
}

std::string ToWav(const std::vector<float>& samples, float gain, int rate) {
    constexpr int kMuLaw = 7;
    constexpr int kChannels = 1;
    constexpr int kBits = 8;
    std::string data;
    for (const float sample : samples) {
        data += ToMuLaw(sample * gain);
    }
    const std::string format = LittleEndian(kMuLaw, 2) + LittleEndian(kChannels, 2) + LittleEndian(rate, 4) +
                               LittleEndian(rate * kChannels, 4) + LittleEndian(kChannels, 2) +
                               LittleEndian(kBits, 2) + LittleEndian(0, 2);
    const std::string frames = LittleEndian(data.size(), 4);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("fact", frames) + Chunk("data", data));
}

}  // namespace

const Instrument* Instrument::Find(std::string_view name) {
    const auto found = std::ranges::find(kInstruments, name, &Instrument::name);
    return found == std::end(kInstruments) ? nullptr : found;
}

std::string Synthesise(const Score& score) {
    const int rate = score.loopLength > 0 ? kMusicRate : kEffectRate;
    // Rounding up leaves at least one sample, which the modulo in AddTo and minmax below need.
    std::vector<float> samples(static_cast<std::size_t>(std::ceil(LengthOf(score) * rate)));
    unsigned seed = 0;
    for (const Note& note : score.notes) {
        // Seeds count up from 1, so noise notes differ from one another yet repeat from run to
        // run.
        Player(note, rate, ++seed).AddTo(samples);
    }
    AddEcho(samples, score.echo, rate);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    const float loudest = std::max(-lowest, highest);
    // Brings the loudest sample, echoes included, to the wanted peak: 2.5 with a peak of 0.7 needs
    // a gain of 0.28. Silence gets 0 instead of a division by zero.
    return ToWav(samples, loudest > 0 ? score.peak / loudest : 0, rate);
}

}  // namespace wm::pack
