#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/base/math.h"

namespace wm {

struct Glyph;

/// A glyph as shaping placed it in a word, in the face's own units.
struct WordGlyph {
    const Glyph* glyph = nullptr;

    /// The first character of its cluster, counted from the word's start.
    int cluster = 0;
    int advance = 0;
    glm::ivec2 offset{0};
};

/// The glyphs of a word that a face keeps, valid until the face adds another word.
class ShapedWord {
public:
    std::size_t Size() const { return count; }
    WordGlyph operator[](std::size_t index) const;

    /// Calls `visit` with each `WordGlyph` in turn.
    template <class Visit>
    void Each(Visit&& visit) const;

private:
    friend class ShapedWords;

    // Nearly every word's numbers fit in half the room, and a chat keeps a thousand words a face.
    struct Narrow {
        const Glyph* glyph;
        std::int16_t advance;
        std::int16_t x;
        std::int16_t y;
        std::uint16_t cluster;
    };

    const std::byte* records = nullptr;
    std::uint32_t count = 0;
    bool wide = false;
};

/// The words that one face has shaped, each under its script's tag and then its characters. Once it is full,
/// a new word takes the place of one not met since the last time round, so the common words of a long chat
/// stay and its memory stays the same.
class ShapedWords {
public:
    static constexpr std::size_t kRoom = 1024;

    ShapedWords();
    ShapedWords(const ShapedWords&) = delete;
    ShapedWords& operator=(const ShapedWords&) = delete;
    ~ShapedWords();

    /// Empty when the word is not known.
    std::optional<ShapedWord> Find(std::u32string_view key);

    ShapedWord Add(std::u32string_view key, std::span<const WordGlyph> glyphs);

private:
    /// One block holds the glyph records and then the key's characters.
    struct Word {
        std::unique_ptr<std::byte[]> block;
        std::size_t hash = 0;
        std::uint32_t count = 0;
        std::uint32_t keyLength = 0;
        bool wide = false;
        bool met = false;

        std::size_t RecordBytes() const;
        std::u32string_view Key() const;
        ShapedWord Glyphs() const;
    };

    /// A key looked for, hashed once.
    struct Probe {
        std::u32string_view key;
        std::size_t hash;
    };

    // The index holds places in `words`, and finds them by a probe too. Its hash may throw, so the index
    // keeps each hash beside its place, in room the place leaves over, and walks a bucket without reading
    // `words`.
    struct PlaceHash {
        using is_transparent = void;
        const std::vector<Word>* words;
        std::size_t operator()(std::uint32_t place) const { return (*words)[place].hash; }
        std::size_t operator()(const Probe& probe) const { return probe.hash; }
    };
    struct PlaceEqual {
        using is_transparent = void;
        const std::vector<Word>* words;
        bool operator()(std::uint32_t left, std::uint32_t right) const noexcept { return left == right; }
        bool operator()(const Probe& probe, std::uint32_t place) const noexcept {
            const Word& word = (*words)[place];
            return word.hash == probe.hash && word.Key() == probe.key;
        }
        bool operator()(std::uint32_t place, const Probe& probe) const noexcept {
            return (*this)(probe, place);
        }
    };

    /// The next place to give up.
    Word& Evict();

    std::vector<Word> words;
    std::unordered_set<std::uint32_t, PlaceHash, PlaceEqual> places;
    std::size_t hand = 0;
};

inline WordGlyph ShapedWord::operator[](std::size_t index) const {
    if (wide) {
        return reinterpret_cast<const WordGlyph*>(records)[index];
    }
    const Narrow& glyph = reinterpret_cast<const Narrow*>(records)[index];
    return {glyph.glyph, glyph.cluster, glyph.advance, {glyph.x, glyph.y}};
}

template <class Visit>
void ShapedWord::Each(Visit&& visit) const {
    if (wide) {
        for (const WordGlyph& glyph : std::span(reinterpret_cast<const WordGlyph*>(records), count)) {
            visit(glyph);
        }
        return;
    }
    for (const Narrow& glyph : std::span(reinterpret_cast<const Narrow*>(records), count)) {
        visit(WordGlyph{glyph.glyph, glyph.cluster, glyph.advance, {glyph.x, glyph.y}});
    }
}

}  // namespace wm
