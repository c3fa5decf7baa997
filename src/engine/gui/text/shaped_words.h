#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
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

/// The words that one face has shaped, each under its script's tag and then its characters. Once it is full,
/// a new word takes the place of one not met since the last time round, so the common words of a long chat
/// stay and its memory stays the same.
class ShapedWords {
public:
    static constexpr std::size_t kRoom = 1024;

    /// Empty when the word is not known.
    const std::vector<WordGlyph>* Find(std::u32string_view key);

    const std::vector<WordGlyph>& Add(std::u32string_view key, std::vector<WordGlyph> glyphs);

private:
    struct Word {
        std::u32string key;
        std::vector<WordGlyph> glyphs;
        bool met = false;
    };

    struct KeyHash {
        std::size_t operator()(std::u32string_view key) const {
            return std::hash<std::u32string_view>()(key);
        }
    };

    /// The next place to give up.
    Word& Evict();

    /// Never moved once made, as `places` views their keys.
    std::vector<Word> words;
    std::unordered_map<std::u32string_view, std::uint32_t, KeyHash> places;
    std::size_t hand = 0;
};

}  // namespace wm
