#pragma once

#include <memory>
#include <string>

#include "engine/gui/font.h"
#include "engine/gui/localiser.h"
#include "engine/gui/widget.h"

namespace wm {

struct TextLayout;

/// What happens to a text that is too large. A side of the label that was never set always follows the text.
enum class Overflow : int {
    Shrink,        ///< Wraps, and takes a smaller font until it fits.
    Clamp,         ///< Wraps, and ends in an ellipsis.
    ResizeFreely,  ///< The label takes the size of the text, and wraps only at `maxWidth`.
    ResizeHeight,  ///< Wraps, and the label takes the height of the text.
};

/// `Automatic` follows the pivot, as the vertical alignment always does.
enum class Alignment : int { Automatic, Left, Center, Right };

/// Text, with the markup of `Markup`. Its size is right as soon as anything is set. Fields: text, font,
/// fontSize, overflow, align, maxLines, maxWidth, spacing, markup, bold, outline, outlineColor, shadow,
/// shadowColor, gradientTop, gradientBottom.
class Label : public Widget {
public:
    Label();
    ~Label() override;

    const std::string& Text() const;
    void SetText(std::string value);

    /// The text without its markup.
    std::string PlainText() const;

    /// The default font when none was set.
    const Ref<Font>& GetFont() const { return font ? font : Font::Default(); }
    void SetFont(Ref<Font> value) { Change(font, std::move(value)); }
    void SetFontSize(int value) { Change(fontSize, value); }

    void SetOverflow(Overflow value) { Change(overflow, value); }

    /// Zero for no limit.
    void SetMaxLines(int value) { Change(maxLines, value); }

    void SetMarkup(bool value) { Change(markup, value); }

    void SetOutline(float width, Color value);

    Vec2 Size() const override;

    /// At least `Size` at any text, told without laying one out: for a label held to one line in a room
    /// across. None where only the text can tell.
    std::optional<Vec2> MostSize() const;

    /// The size of the text as it is laid out.
    Vec2 PrintedSize() const;
    int LineCount() const;

    /// The index of the first character of a line.
    int LineStart(int line) const;

    /// From one line to the next.
    float LinePitch() const;
    float LineHeight() const;

    /// The width of another text on one line, in this label's font at its full size.
    float MeasureWidth(std::string_view other) const;

    /// Characters are counted without markup.
    int CharacterCount() const;

    /// Shows only the first characters, where they will finally stand; a negative count shows all.
    void SetVisibleCharacters(int count);

    /// The middle of a caret before that character, in the label's own space; and the reverse.
    Vec2 CaretPosition(int characterIndex) const;
    int CaretIndexAt(Vec2 localPoint) const;

    /// The target of the link at a point of the GUI's world, or empty.
    std::string LinkAt(Vec2 worldPoint) const;

    /// True when some of the text did not fit and is left out.
    bool IsCutOff() const;
    bool HasMissingKey() const { return text.IsMissing(); }

    /// Differs from its earlier value whenever the text has changed since.
    int TextVersion() const;

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

protected:
    void Fill(Geometry& quads) const override;
    Vec2 NaturalSize() const override { return PrintedSize(); }
    void Prepare() const override { Layout(); }
    std::optional<Vec2> FillReach() const override;
    bool KeepsItsRect() const override;
    /// The quads that `Fill` adds for the text as it was last laid out.
    std::size_t QuadsAhead() const override;

private:
    template <class T>
    void Change(T& member, T value) {
        if (member != value) {
            member = std::move(value);
            laidOut = false;
            styleChanged = true;
            MarkChanged();
        }
    }

    const TextLayout& Layout() const;

    /// The room for the text; automatic where the label follows it.
    Vec2 Room() const;

    /// `Room`, held to `maxWidth` across where the label follows its text.
    Vec2 TextRoom() const;

    /// Adds the glyphs once, as the text itself or, given a colour, as its outline or shadow.
    void AddGlyphs(Geometry& quads, Vec2 offset, float dilation, std::optional<Color> flatColor) const;

    /// Where a line begins in the label's space: its left end, half-way up.
    Vec2 LineOrigin(int line) const;

    LocalText text;
    Ref<Font> font;
    int fontSize = 32;
    Overflow overflow = Overflow::Shrink;
    Alignment alignment = Alignment::Automatic;
    int maxLines = 0;
    float maxWidth = 0;
    Vec2 spacing;
    bool markup = true;
    bool bold = false;
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadow;
    Color shadowColor{0, 0, 0, 0.4F};
    Color gradientTop;
    Color gradientBottom;
    int visibleCharacters = -1;

    std::unique_ptr<TextLayout> layout;
    mutable bool laidOut = false;
    /// Set when anything but the text or the room changed since the last layout.
    mutable bool styleChanged = true;
    mutable Vec2 laidOutRoom;
    /// A list's cells are blanked and filled again on each refresh, mostly with the text they had.
    mutable std::string laidOutText;
    mutable std::string knownText;
    mutable int textVersion = 0;
};

}  // namespace wm
