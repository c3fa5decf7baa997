/*
 * Keeps shaped words by their text in at most `kRoom` slots and reuses slots once all are taken. A
 * slot owns one block, with the glyph records first and the key's characters right behind them.
 * `places` holds only slot numbers and hashes and compares through `words`, so a slot must be
 * filled before its number goes in and stay intact until it is out.
 */
#include "engine/gui/text/shaped_words.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

namespace wm {
namespace {

template <class Narrow, class Wide>
bool Fits(Wide value) {
    return value >= std::numeric_limits<Narrow>::min() && value <= std::numeric_limits<Narrow>::max();
}

// One value out of range, such as an advance of 40000 against a limit of 32767, makes the whole
// word wide.
bool FitsNarrow(const WordGlyph& glyph) {
    return Fits<std::uint16_t>(glyph.cluster) && Fits<std::int16_t>(glyph.advance) &&
           Fits<std::int16_t>(glyph.offset.x) && Fits<std::int16_t>(glyph.offset.y);
}

}  // namespace

std::size_t ShapedWords::Word::RecordBytes() const {
    return count * (wide ? sizeof(WordGlyph) : sizeof(ShapedWord::Narrow));
}

std::u32string_view ShapedWords::Word::Key() const {
    return {reinterpret_cast<const char32_t*>(block.get() + RecordBytes()), keyLength};
}

// Borrows the slot's block, so the result is good only until the slot is given to another word.
ShapedWord ShapedWords::Word::Glyphs() const {
    ShapedWord glyphs;
    glyphs.records = block.get();
    glyphs.count = count;
    glyphs.wide = wide;
    return glyphs;
}

ShapedWords::ShapedWords() : places(0, PlaceHash{&words}, PlaceEqual{&words}) {}

ShapedWords::~ShapedWords() = default;

std::optional<ShapedWord> ShapedWords::Find(std::u32string_view key) {
    const auto found = places.find(Probe{key, std::hash<std::u32string_view>()(key)});
    if (found == places.end()) {
        return std::nullopt;
    }
    Word& word = words[*found];
    word.met = true;
    return word.Glyphs();
}

ShapedWord ShapedWords::Add(std::u32string_view key, std::span<const WordGlyph> glyphs) {
    // Taken whole at the first word, so that `emplace_back` never moves the slots afterwards.
    if (words.capacity() < kRoom) {
        words.reserve(kRoom);
        places.reserve(kRoom);
    }
    Word& word = words.size() < kRoom ? words.emplace_back() : Evict();
    word.count = static_cast<std::uint32_t>(glyphs.size());
    word.keyLength = static_cast<std::uint32_t>(key.size());
    word.wide = !std::ranges::all_of(glyphs, FitsNarrow);
    word.met = false;
    word.hash = std::hash<std::u32string_view>()(key);
    // Needs `count` and `wide` set above; `Key` finds the characters by the same sum.
    const std::size_t recordBytes = word.RecordBytes();
    word.block = std::make_unique_for_overwrite<std::byte[]>(recordBytes + key.size() * sizeof(char32_t));
    std::byte* records = word.block.get();
    for (const WordGlyph& glyph : glyphs) {
        if (word.wide) {
            records = reinterpret_cast<std::byte*>(new (records) WordGlyph(glyph) + 1);
        } else {
            records = reinterpret_cast<std::byte*>(
                new (records) ShapedWord::Narrow{glyph.glyph, static_cast<std::int16_t>(glyph.advance),
                                                 static_cast<std::int16_t>(glyph.offset.x),
                                                 static_cast<std::int16_t>(glyph.offset.y),
                                                 static_cast<std::uint16_t>(glyph.cluster)} +
                1);
        }
    }
    // An empty view may hold a null pointer, which `memcpy` must not be given even for no bytes.
    if (!key.empty()) {
        std::memcpy(records, key.data(), key.size() * sizeof(char32_t));
    }
    places.insert(static_cast<std::uint32_t>(&word - words.data()));
    return word.Glyphs();
}

// A word met since the hand last passed it is kept once more.
ShapedWords::Word& ShapedWords::Evict() {
    // Ends within one round, since each step clears a mark. With the hand at 3 and slots 3 and 4
    // met but not 5, both lose their marks, 5 is given up and the hand rests at 6.
    while (std::exchange(words[hand].met, false)) {
        hand = (hand + 1) % words.size();
    }
    const auto place = static_cast<std::uint32_t>(hand);
    hand = (hand + 1) % words.size();
    // Before the caller overwrites the slot, while its old key can still be found.
    places.erase(place);
    return words[place];
}

}  // namespace wm
