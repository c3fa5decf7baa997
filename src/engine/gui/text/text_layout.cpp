#include "engine/gui/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/base/checked.h"
#include "engine/gui/font.h"
#include "engine/gui/text/font_face.h"

namespace wm {
namespace {

constexpr float kLineHeight = 1.25F;
constexpr float kRoundingSlack = 0.01F;
constexpr char32_t kEllipsis = U'…';
constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》」』】…,.!?:;)%";
constexpr std::u32string_view kNeverLast = U"（《「『【(";

bool IsSpace(char32_t code) {
    return code == ' ' || code == '\t' || code == U'\u3000';
}

// The scripts that are written without spaces, and their full-width punctuation.
bool IsIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFFEF) ||
           (code >= 0x20000 && code <= 0x3FFFF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(before) || IsSpace(after)) {
        return !IsSpace(after);
    }
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) {
        return false;
    }
    return IsIdeographic(before) || IsIdeographic(after) || (before == '-' && after >= 'A');
}

class LineBreaker {
public:
    LineBreaker(TextLayout& layout, const TextLimits& limits)
        : layout(layout),
          limits(limits),
          width(limits.room.x < 0 ? std::numeric_limits<float>::infinity() : limits.room.x + kRoundingSlack) {
    }

    /// Tells whether the text fits at that size with every word whole.
    bool Break(int fontSize) {
        layout.fontSize = static_cast<float>(fontSize);
        layout.lineHeight = layout.fontSize * kLineHeight;
        layout.linePitch = std::max(layout.lineHeight + limits.spacing.y, 1.0F);
        layout.lines.clear();
        splitWord = false;
        for (int first = 0; first >= 0;) {
            first = AddLine(first);
        }
        const bool tooLow = limits.room.y >= 0 && layout.fontSize > limits.room.y;
        return !splitWord && !tooLow && std::ssize(layout.lines) <= MostLines();
    }

    void CutOffExcess() {
        layout.cutOff = false;
        if (std::ssize(layout.lines) <= MostLines()) {
            return;
        }
        layout.lines.resize(MostLines());
        TextLayout::Line& last = layout.lines.back();
        layout.cutOff =
            std::any_of(layout.styled.characters.begin() + last.end, layout.styled.characters.end(),
                        [](const StyledCharacter& one) { return one.code > ' '; });
        if (layout.cutOff) {
            EndInEllipsis(last);
        }
        layout.places.resize(last.end);
    }

private:
    char32_t CodeAt(int index) const { return layout.styled.characters[index].code; }

    // The last line needs room for its letters only, not for the gap below them.
    int MostLines() const {
        int most = limits.maxLines > 0 ? limits.maxLines : std::numeric_limits<int>::max();
        if (limits.room.y >= 0) {
            most = std::min(most, FloorToInt((limits.room.y - layout.fontSize) / layout.linePitch + 1));
        }
        return std::max(most, 1);
    }

    float WidthUpTo(int first, int end) const {
        return end > first ? layout.places[end - 1].x + layout.places[end - 1].advance : 0;
    }

    // Returns where the next line begins, or -1 after the last.
    int AddLine(int first) {
        const int count = static_cast<int>(layout.places.size());
        int lastBreak = first;
        float x = 0;
        for (int index = first; index < count; ++index) {
            TextLayout::Place& place = layout.places[index];
            place.x = x;
            place.advance = place.glyph ? place.glyph->advance * layout.fontSize : 0;
            if (CodeAt(index) == '\n') {
                return EndLine(first, index + 1);
            }
            if (index > first && MayBreakBetween(CodeAt(index - 1), CodeAt(index))) {
                lastBreak = index;
            }
            if (x + place.advance > width && !IsSpace(CodeAt(index))) {
                splitWord |= lastBreak == first;
                if (index > first) {
                    return EndLine(first, lastBreak > first ? lastBreak : index);
                }
            }
            x += place.advance + limits.spacing.x;
        }
        layout.lines.push_back({first, count, std::min(WidthUpTo(first, count), width)});
        return -1;
    }

    int EndLine(int first, int end) {
        layout.lines.push_back({first, end, WidthUpTo(first, InkEnd(first, end))});
        return end;
    }

    int InkEnd(int first, int end) const {
        while (end > first && (IsSpace(CodeAt(end - 1)) || CodeAt(end - 1) == '\n')) {
            --end;
        }
        return end;
    }

    void EndInEllipsis(TextLayout::Line& line) {
        const Glyph& ellipsis = layout.font->GlyphOf(kEllipsis);
        const float advance = ellipsis.advance * layout.fontSize;
        int end = InkEnd(line.first, line.end);
        while (end > line.first && WidthUpTo(line.first, end) + advance > width) {
            end = InkEnd(line.first, end - 1);
        }
        layout.places[end] = {&ellipsis, WidthUpTo(line.first, end), advance};
        line.end = end + 1;
        line.width = WidthUpTo(line.first, line.end);
    }

    TextLayout& layout;
    const TextLimits& limits;
    float width;
    bool splitWord = false;
};

}  // namespace

void TextLayout::Arrange(const Ref<Font>& textFont, const TextLimits& limits) {
    font = textFont;
    places.assign(font ? styled.characters.size() : 0, {});
    for (std::size_t index = 0; index < places.size(); ++index) {
        const char32_t code = styled.characters[index].code;
        if (code >= ' ' || code == '\t') {
            places[index].glyph = &font->GlyphOf(code == '\t' ? ' ' : code);
        }
    }

    LineBreaker breaker(*this, limits);
    int tried = limits.fontSize;
    while (!breaker.Break(tried) && tried > limits.smallestFontSize) {
        --tried;
    }
    breaker.CutOffExcess();

    const float widest = std::ranges::max(lines, {}, &Line::width).width;
    size = glm::ceil(Vec2(widest, lineHeight + linePitch * static_cast<float>(lines.size() - 1)));
}

}  // namespace wm
