#pragma once

#include <optional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/gui/text/markup.h"
#include "engine/gui/text/text_shaper.h"

namespace wm {

class Font;
struct Glyph;

struct TextLimits {
    int fontSize = 0;

    /// The text may shrink to this size before any of it is left out.
    int smallestFontSize = 0;

    /// Negative on a side that has no limit.
    Vec2 room;
    int maxLines = 0;
    Vec2 spacing;
};

/// A text shaped and broken into lines.
struct TextLayout {
    /// A character's place along its line. Only the first character of a cluster moves the pen on.
    struct Place {
        float x = 0;
        float advance = 0;
    };

    struct Line {
        int first = 0;
        int end = 0;
        float width = 0;

        /// Its glyphs in `shaped.glyphs`.
        int firstGlyph = 0;
        int endGlyph = 0;
    };

    /// Characters beyond this many are left out, so that a text from outside costs a bounded time.
    static constexpr int kMostCharacters = 4096;

    /// Lays out `styled` afresh. With no font there are no places, but there is always a line.
    void Arrange(const Ref<Font>& textFont, const TextLimits& limits);

    /// The most that any text held to one line takes in a room that wide at that size, told without laying
    /// it out: the line fits the room or ends in an ellipsis within it. None for a room narrower than the
    /// widest cluster, which a line keeps whole.
    static std::optional<Vec2> MostOneLineSize(float roomWidth, int fontSize);

    StyledText styled;

    /// One for each character, up to where the text is cut off.
    std::vector<Place> places;
    ShapedText shaped;
    std::vector<Line> lines;

    /// Keeps the glyphs alive.
    Ref<Font> font;
    float fontSize = 0;
    float lineHeight = 0;

    /// From one line to the next.
    float linePitch = 0;
    Vec2 size;

    /// Whether the text fits its room at `fontSize` with every word whole.
    bool fitted = false;
    bool cutOff = false;
};

}  // namespace wm
