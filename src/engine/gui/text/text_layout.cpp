#include "engine/gui/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/base/checked.h"
#include "engine/gui/font.h"
#include "engine/gui/text/font_face.h"
#include "engine/gui/text/text_segments.h"

namespace wm {
namespace {

constexpr float kLineHeight = 1.25F;
constexpr float kRoundingSlack = 0.01F;
// In font sizes: no cluster of a face, the ellipsis's included, is wider.
constexpr float kWidestCluster = 4;
constexpr char32_t kEllipsis = U'…';
constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》」』】…,.!?:;)%";
constexpr std::u32string_view kNeverLast = U"（《「『【(";

bool IsSpace(char32_t code) {
    return code == ' ' || code == '\t' || code == U'\u3000';
}

class LineBreaker {
public:
    LineBreaker(TextLayout& layout, const TextLimits& limits, std::u32string_view codes)
        : layout(layout),
          limits(limits),
          codes(codes),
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

    /// After a size that did not fit: the size at which the text's lines would fill the room it has, were
    /// it one line broken anywhere.
    float FillingSize() const {
        float ink = 0;
        for (const TextLayout::Line& line : layout.lines) {
            ink += line.width;
        }
        const float most = std::isinf(width) ? 0 : width * static_cast<float>(MostLines());
        return ink > 0 && most > 0 ? layout.fontSize * most / ink : layout.fontSize - 1;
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
    bool StartsCluster(int index) const { return layout.shaped.clusterStarts[index]; }

    // Where the Unicode rules allow, less the punctuation that must not begin or end a line.
    bool MayBreakBefore(int index) const {
        return StartsCluster(index) && kNeverFirst.find(CodeAt(index)) == kNeverFirst.npos &&
               kNeverLast.find(CodeAt(index - 1)) == kNeverLast.npos;
    }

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
        float x = 0;
        for (int index = first; index < count; ++index) {
            TextLayout::Place& place = layout.places[index];
            place.x = x;
            place.advance = layout.shaped.advances[index] * layout.fontSize;
            if (CodeAt(index) == '\n') {
                return EndLine(first, index + 1);
            }
            if (!StartsCluster(index)) {
                continue;
            }
            if (x + place.advance > width && !IsSpace(CodeAt(index))) {
                const int lastBreak = LastBreak(first, index);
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

    // The last place after `first`, and up to `index`, where the line may break. The rules are asked only
    // there, once a line is too long: most texts fit on one, and the rest would pay for the whole text.
    int LastBreak(int first, int index) {
        if (!breaks) {
            breaks.emplace(codes);
        }
        for (int at = breaks->AtOrBefore(index); at > first; at = breaks->AtOrBefore(at - 1)) {
            if (MayBreakBefore(at)) {
                return at;
            }
        }
        return first;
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

    // The start of the cluster that ends at `end`.
    int ClusterBefore(int first, int end) const {
        --end;
        while (end > first && !StartsCluster(end)) {
            --end;
        }
        return end;
    }

    // The ellipsis takes the place of the first character left out, whole clusters at a time.
    void EndInEllipsis(TextLayout::Line& line) {
        const Glyph& ellipsis = layout.font->GlyphOf(kEllipsis);
        const float advance = ellipsis.advance * layout.fontSize;
        int end = InkEnd(line.first, line.end);
        while (end > line.first && WidthUpTo(line.first, end) + advance > width) {
            end = InkEnd(line.first, ClusterBefore(line.first, end));
        }
        std::erase_if(layout.shaped.glyphs,
                      [&](const ShapedText::Piece& piece) { return piece.character >= end; });
        layout.shaped.glyphs.push_back({&ellipsis, end, {}});
        layout.shaped.clusterStarts[end] = true;
        layout.places[end] = {WidthUpTo(line.first, end), advance};
        line.end = end + 1;
        line.width = WidthUpTo(line.first, line.end);
    }

    TextLayout& layout;
    const TextLimits& limits;
    std::u32string_view codes;
    float width;
    bool splitWord = false;
    std::optional<TextSegments::LineBreaks> breaks;
};

// Breaks the text at the largest size from the smallest up to below the full one at which it fits, or at the
// smallest, and tells whether it fits there. A text that fits at a size fits at every smaller one, so the
// sizes are halved, from the one that its width suggests and its neighbours first.
bool FitBelowFullSize(LineBreaker& breaker, const TextLimits& limits) {
    int low = limits.smallestFontSize;
    int high = limits.fontSize - 1;
    // Clamped before it becomes a whole size: with no limit of lines the filling size is far past any int.
    const float highest = static_cast<float>(std::max(high, low));
    int probe = static_cast<int>(std::clamp(breaker.FillingSize(), static_cast<float>(low), highest));
    int broken = limits.fontSize;
    bool fitsAtLow = false;
    for (bool first = true; low < high; first = false) {
        const bool fits = breaker.Break(probe);
        broken = probe;
        if (fits) {
            low = probe;
            fitsAtLow = true;
        } else {
            high = probe - 1;
        }
        probe = std::clamp(first ? (fits ? low + 1 : high) : (low + high + 1) / 2, low, std::max(high, low));
    }
    return broken == low ? fitsAtLow : breaker.Break(low);
}

// Tabs are shown as spaces. The codes are needed only while the text is arranged, so the thread keeps one
// room for them: at most `kMostCharacters`.
std::u32string_view CodesOf(const StyledText& styled) {
    thread_local std::u32string codes;
    codes.clear();
    for (const StyledCharacter& character : styled.characters) {
        codes.push_back(character.code == '\t' ? ' ' : character.code);
    }
    return codes;
}

void LeaveOutExcess(StyledText& styled) {
    if (std::ssize(styled.characters) > TextLayout::kMostCharacters) {
        styled.characters.resize(TextLayout::kMostCharacters);
        styled.characters.back().code = kEllipsis;
    }
}

void FindGlyphsOfLines(TextLayout& layout) {
    const auto& glyphs = layout.shaped.glyphs;
    int glyph = 0;
    for (TextLayout::Line& line : layout.lines) {
        while (glyph < std::ssize(glyphs) && glyphs[glyph].character < line.first) {
            ++glyph;
        }
        line.firstGlyph = glyph;
        while (glyph < std::ssize(glyphs) && glyphs[glyph].character < line.end) {
            ++glyph;
        }
        line.endGlyph = glyph;
    }
}

}  // namespace

void TextLayout::Arrange(const Ref<Font>& textFont, const TextLimits& limits) {
    font = textFont;
    LeaveOutExcess(styled);
    places.assign(font ? styled.characters.size() : 0, {});
    const std::u32string_view codes = font ? CodesOf(styled) : std::u32string_view();
    if (font) {
        Shape(*font, codes, shaped);
    } else {
        shaped.glyphs.clear();
    }

    LineBreaker breaker(*this, limits, codes);
    fitted = breaker.Break(limits.fontSize);
    if (!fitted && limits.fontSize > limits.smallestFontSize) {
        fitted = FitBelowFullSize(breaker, limits);
    }
    breaker.CutOffExcess();
    FindGlyphsOfLines(*this);

    const float widest = std::ranges::max(lines, {}, &Line::width).width;
    size = glm::ceil(Vec2(widest, lineHeight + linePitch * static_cast<float>(lines.size() - 1)));
}

std::optional<Vec2> TextLayout::MostOneLineSize(float roomWidth, int fontSize) {
    const auto largest = static_cast<float>(fontSize);
    if (roomWidth < largest * kWidestCluster) {
        return std::nullopt;
    }
    return glm::ceil(Vec2(roomWidth + kRoundingSlack, largest * kLineHeight));
}

}  // namespace wm
