#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/gui/text/markup.h"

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

/// A text broken into lines.
struct TextLayout {
    /// A character's place along its line. A line break has no glyph.
    struct Place {
        const Glyph* glyph = nullptr;
        float x = 0;
        float advance = 0;
    };

    struct Line {
        int first = 0;
        int end = 0;
        float width = 0;
    };

    /// Lays out `styled` afresh. With no font there are no places, but there is always a line.
    void Arrange(const Ref<Font>& textFont, const TextLimits& limits);

    StyledText styled;

    /// One for each character, up to where the text is cut off.
    std::vector<Place> places;
    std::vector<Line> lines;

    /// Keeps the glyphs alive.
    Ref<Font> font;
    float fontSize = 0;
    float lineHeight = 0;

    /// From one line to the next.
    float linePitch = 0;
    Vec2 size;
    bool cutOff = false;
};

}  // namespace wm
