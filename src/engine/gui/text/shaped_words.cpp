#include "engine/gui/text/shaped_words.h"

#include <utility>

namespace wm {

const std::vector<WordGlyph>* ShapedWords::Find(std::u32string_view key) {
    const auto found = places.find(key);
    if (found == places.end()) {
        return nullptr;
    }
    Word& word = words[found->second];
    word.met = true;
    return &word.glyphs;
}

const std::vector<WordGlyph>& ShapedWords::Add(std::u32string_view key, std::vector<WordGlyph> glyphs) {
    if (words.capacity() < kRoom) {
        words.reserve(kRoom);
    }
    Word& word = words.size() < kRoom ? words.emplace_back() : Evict();
    word.key = key;
    word.glyphs = std::move(glyphs);
    word.met = false;
    places.emplace(word.key, static_cast<std::uint32_t>(&word - words.data()));
    return word.glyphs;
}

// A word met since the hand last passed it is kept once more.
ShapedWords::Word& ShapedWords::Evict() {
    while (std::exchange(words[hand].met, false)) {
        hand = (hand + 1) % words.size();
    }
    Word& word = words[hand];
    hand = (hand + 1) % words.size();
    places.erase(word.key);
    return word;
}

}  // namespace wm
