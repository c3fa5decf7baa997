/*
 * Turns a sound element and its tracks into a flat list of timed notes. ReadScore hands each child
 * to AddTrack, which reads a single tone or lets a Sequencer append notes word by word to the
 * score's shared list. Vary then rescales the finished notes, so it must run after all tracks are
 * read. Helpers throw a plain Error, and ReadScore rethrows it with the element at fault.
 */
#include "packer/sound/score_reader.h"

#include <cmath>

#include "engine/base/text.h"

namespace wm::pack {

namespace {

constexpr int kOctave = 12;
constexpr float kConcertPitch = 440;
constexpr int kConcertKey = 4 * kOctave + 9;
// Written notes end a little early, so that repeated ones are heard apart.
constexpr float kHeldShare = 0.92F;

// Key 57, the A of octave 4, is 440 Hz, and 12 keys double the pitch: key 48 gives 440 * 2^(-9/12)
// = 261.6 Hz.
float PitchOf(int key) {
    return kConcertPitch * std::exp2(static_cast<float>(key - kConcertKey) / kOctave);
}

// Takes "C", "F#" or "Bb" off the front of a word, as semitones above C.
int TakeLetter(std::string_view& word) {
    // The position in the string is the semitone: C is 0, E 4, F 5 and B 11. The word must not be
    // empty.
    const std::size_t found = std::string_view("C D EF G A B").find(word.front());
    if (found == std::string_view::npos) {
        throw Error("\"" + std::string(word) + "\" is no note");
    }
    word.remove_prefix(1);
    const int accidental = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
    word.remove_prefix(std::abs(accidental));
    return static_cast<int>(found) + accidental;
}

// The octave number goes with the letter, before the accidental: "Cb4" is 48 - 1 = 47, the same
// key as "B3".
int KeyOf(std::string_view word) {
    const int semitone = TakeLetter(word);
    return Parse<int>(word) * kOctave + semitone;
}

// Tone 1 is the root, 2 the third, 3 the fifth, 4 the root an octave up, and so on.
int ChordKey(std::string_view chord, int octave, int tone) {
    const int root = TakeLetter(chord);
    if (tone < 1 || !(chord.empty() || chord == "m")) {
        throw Error("A chord is a letter with an optional m, and its tones count from 1");
    }
    const int intervals[] = {0, chord == "m" ? 3 : 4, 7};
    // Tone 5 of "Am" in octave 3 is (3 + 1) * 12 + 9 + 3 = 60, the C of octave 5.
    return (octave + (tone - 1) / 3) * kOctave + root + intervals[(tone - 1) % 3];
}

float Number(pugi::xml_node element, const char* name, float fallback) {
    const pugi::xml_attribute attribute = element.attribute(name);
    return attribute ? Parse<float>(attribute.value()) : fallback;
}

float Positive(float value) {
    // Written this way round to refuse NaN as well. Callers pass a fallback of 0 to make an
    // attribute required.
    if (!(value > 0)) {
        throw Error("Lengths, steps, speeds and pitches must be above zero");
    }
    return value;
}

const Instrument* InstrumentNamed(const std::string& name) {
    const Instrument* instrument = Instrument::Find(name);
    if (!instrument) {
        throw Error("There is no voice \"" + name + "\"");
    }
    return instrument;
}

// What all notes of a track share.
Note FirstNote(pugi::xml_node track) {
    return {.instrument = InstrumentNamed(track.attribute("voice").as_string("sine")),
            .start = std::max(Number(track, "at", 0), 0.0F),
            .volume = Number(track, "volume", 1),
            .flutter = Number(track, "flutter", 0)};
}

Note ReadTone(pugi::xml_node track) {
    Note note = FirstNote(track);
    note.length = Positive(Number(track, "length", 0));
    for (const std::string& pitch : SplitNonEmpty(track.attribute("pitch").value())) {
        note.pitches.push_back(Positive(Parse<float>(pitch)));
    }
    if (note.pitches.empty()) {
        throw Error("A tone needs a pitch");
    }
    return note;
}

// Writes one track, a step at a time.
class Sequencer {
public:
    // The member next is the model for new notes, and its start is the track's clock. The index
    // held begins past the notes of earlier tracks, so a leading "-" cannot lengthen them.
    Sequencer(std::vector<Note>& notes, pugi::xml_node track, float step)
        : notes(notes), track(track), step(step), next(FirstNote(track)), held(notes.size()) {}

    // Returns when the track ends.
    float Write() {
        const std::string_view kind = track.name();
        for (int pass = 0; pass < track.attribute("repeat").as_int(1); ++pass) {
            for (const std::string& word : SplitNonEmpty(track.text().get(), " \t\r\n|")) {
                if (kind == "Chords") {
                    WriteBar(word);
                } else if (kind == "Drums") {
                    Step(word, [&] { Beat(word); });
                } else {
                    Step(word, [&] { Strike(KeyOf(word)); });
                }
            }
        }
        return next.start;
    }

private:
    // A "-" lengthens the notes of the last sounding step, and after a "." there are none to
    // lengthen. Time moves on by one step in each case. With a step of 0.5, "C4 - -" lasts 0.46 +
    // 0.5 + 0.5 = 1.46 seconds.
    void Step(const std::string& word, const std::function<void()>& sound) {
        if (word == "-") {
            for (std::size_t index = held; index < notes.size(); ++index) {
                notes[index].length += step;
            }
        } else {
            held = notes.size();
            if (word != ".") {
                sound();
            }
        }
        next.start += step;
    }

    // One chord lasts for the whole pattern, in which each word is a step: "135" strikes three
    // tones together, while "-" and "." hold and rest as in the other tracks.
    void WriteBar(const std::string& chord) {
        const int octave = track.attribute("octave").as_int(3);
        for (const std::string& tones : SplitNonEmpty(track.attribute("pattern").value())) {
            Step(tones, [&] {
                for (const char tone : tones) {
                    Strike(ChordKey(chord, octave, tone - '0'));
                }
            });
        }
    }

    void Strike(int key) {
        Note& note = notes.emplace_back(next);
        note.length = step * kHeldShare;
        note.pitches = {PitchOf(key)};
    }

    // Hits have their own voice, length and pitch, and take only the start and volume from the
    // track.
    void Beat(const std::string& drum) {
        if (drum == "k") {
            notes.push_back({InstrumentNamed("thump"), next.start, 0.12F, {150, 50}, next.volume});
        } else if (drum == "s") {
            notes.push_back({InstrumentNamed("burst"), next.start, 0.12F, {1400}, next.volume * 0.45F});
        } else if (drum == "h") {
            notes.push_back({InstrumentNamed("burst"), next.start, 0.01F, {6000}, next.volume * 0.2F});
        } else {
            throw Error("The drums are k, s and h");
        }
    }

    std::vector<Note>& notes;
    const pugi::xml_node track;
    const float step;
    Note next;
    std::size_t held;
};

void AddTrack(Score& score, pugi::xml_node track) {
    const std::string_view kind = track.name();
    const pugi::xml_node sound = track.parent();
    if (kind == "Tone") {
        score.notes.push_back(ReadTone(track));
    } else if (kind == "Notes" || kind == "Chords" || kind == "Drums") {
        // The track's own step wins over that of its parent; with neither, Positive refuses the 0.
        const float step = Positive(Number(track, "step", Number(sound, "step", 0)));
        const float end = Sequencer(score.notes, track, step).Write();
        // The longest sequenced track sets the loop; a Tone does not extend it.
        if (std::string_view(sound.name()) == "Music") {
            score.loopLength = std::max(score.loopLength, end);
        }
    } else if (kind != "Variant") {
        throw Error("<" + std::string(kind) + "> is no track");
    }
}

// Speed leaves pitches alone: 2 halves the starts, the lengths and the loop, while a transpose of
// 12 doubles each pitch. An element that is no Variant can carry both attributes too, and the
// defaults change nothing.
void Vary(Score& score, pugi::xml_node variant) {
    const float speed = Positive(Number(variant, "speed", 1));
    const float shift = std::exp2(Number(variant, "transpose", 0) / kOctave);
    score.loopLength /= speed;
    for (Note& note : score.notes) {
        note.start /= speed;
        note.length /= speed;
        for (float& pitch : note.pitches) {
            pitch *= shift;
        }
    }
}

}  // namespace

Score ReadScore(const XmlSource& source, pugi::xml_node element) {
    constexpr float kDefaultPeak = 0.7F;
    const pugi::xml_node sound = std::string_view(element.name()) == "Variant" ? element.parent() : element;
    // Follows the element being read, so that the catch below can name the right one.
    pugi::xml_node reading = sound;
    try {
        Score score{.echo = Number(sound, "echo", 0), .peak = Number(sound, "volume", kDefaultPeak)};
        for (const pugi::xml_node track : sound.children()) {
            reading = track;
            AddTrack(score, track);
        }
        reading = element;
        if (score.notes.empty()) {
            throw Error("The sound has no notes");
        }
        Vary(score, element);
        return score;
    } catch (const Error& error) {
        throw source.Error(reading, error.what());
    }
}

}  // namespace wm::pack
