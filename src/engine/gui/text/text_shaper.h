#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace wm {

class Font;
class FontFace;
struct Glyph;

/// A text's glyphs as its fonts' own rules place them: marks stacked on their letters, kerning, ligatures and
/// emoji sequences joined into one picture. Lengths are parts of the font size.
struct ShapedText {
    struct Piece {
        const Glyph* glyph = nullptr;

        /// The first character of its cluster.
        int character = 0;

        /// From the pen of its cluster.
        Vec2 offset;
    };

    /// In the order of the characters.
    std::vector<Piece> glyphs;

    /// One for each character: how far the pen moves on there. Only the first of a cluster moves it.
    std::vector<float> advances;

    /// One for each character: whether it begins a cluster, which is drawn whole on one line.
    std::vector<bool> clusterStarts;
};

/// Each grapheme cluster is shaped in the face of `Font::FaceFor`. Control characters get no glyph; the rest
/// is written left to right, as every language of the game is.
void Shape(Font& font, std::u32string_view text, ShapedText& shaped);

/// Makes ready what the shaper needs for the face's first texts, on any thread: the face's own glyphs are
/// not touched.
void WarmShaper(const FontFace& face);

}  // namespace wm
