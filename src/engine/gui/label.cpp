/*
 * Turns a text with its markup into quads and answers for its size, lines, caret and links. Nearly
 * all of it goes through `Layout`, which arranges the text again only when the text, the room or
 * the style has changed. `Text` is where a new string is noticed, so the methods call it rather
 * than read the field. `Fill` then draws the laid-out glyphs in passes from back to front: shadow,
 * outline, letters.
 */
#include "engine/gui/label.h"

#include <algorithm>

#include "engine/base/checked.h"
#include "engine/gui/text/glyph_sheet.h"
#include "engine/gui/text/text_layout.h"
#include "engine/scene/fields.h"

namespace wm {

WM_COMPONENT(Label);

namespace {

// `Overflow::Shrink` stops here, or at the label's own font size if that is smaller.
constexpr int kSmallestFontSize = 14;
constexpr int kLargestFontSize = 500;

// As parts of the font size.
constexpr float kBoldDilation = 0.018F;
constexpr float kUnderlineDrop = 0.1F;
constexpr float kUnderlineThickness = 0.06F;
constexpr float kItalicSlant = 0.2F;

// Text that does not fit still shows one line, and a line one cluster, where the box puts them; glyphs reach
// beyond their advance and their line, and lean when italic. All that stays within this many font sizes.
constexpr float kMostFontSizesBeyond = 4;

// Dark text stands on paper, where markup as light as a common pet's white name cannot be read: there such
// markup keeps its hue at a readable brightness.
constexpr float kDarkText = 0.5F;
constexpr float kLightMarkup = 0.6F;
constexpr float kMarkupOnPaper = 0.45F;

// The Rec. 709 weights, which add up to 1, so white gives 1.
float Luminance(Color color) {
    return 0.2126F * color.r + 0.7152F * color.g + 0.0722F * color.b;
}

Color ReadableMarkup(Color markup, Color text) {
    const float light = Luminance(markup);
    if (Luminance(text) >= kDarkText || light <= kLightMarkup) {
        return markup;
    }
    // Scaling the channels alike keeps the hue: white, with a luminance of 1, becomes a grey of
    // 0.45.
    const float scale = kMarkupOnPaper / light;
    return {markup.r * scale, markup.g * scale, markup.b * scale, markup.a};
}

// A coloured glyph keeps its own colours and takes only the text's opacity.
Quad GlyphQuad(const Glyph& glyph, Vec2 pen, float fontSize, bool italic, Color color) {
    // Comes before the glyph's `uv` and `sheet` are read below.
    GlyphSheet::Place(glyph);
    const float scale = fontSize / Glyph::kFieldSize;
    const Color tint = glyph.colored ? Color{1, 1, 1, color.a} : color;
    Quad quad = Quad::FromRect({pen + Vec2(glyph.low) * scale, pen + Vec2(glyph.low + glyph.size) * scale},
                               glyph.uv, tint);
    quad.texture = glyph.sheet;
    quad.shading = glyph.colored ? QuadShading::Picture : QuadShading::Glyph;
    for (Vec2& corner : quad.positions) {
        // Leans about the baseline: a corner 10 above the pen moves 2 to the right, one 5 below it
        // 1 to the left.
        corner.x += italic ? (corner.y - pen.y) * kItalicSlant : 0;
    }
    return quad;
}

Quad UnderlineQuad(Vec2 pen, float width, float fontSize, Color color) {
    const float top = pen.y - kUnderlineDrop * fontSize;
    return Quad::FromRect({{pen.x, top - kUnderlineThickness * fontSize}, {pen.x + width, top}}, {}, color);
}

// The quad is taller than the letter, so the gradient is carried on beyond its ends.
void ApplyGradient(Quad& quad, float baseline, float capitalHeight, Color bottom, Color top) {
    for (std::size_t corner = 0; corner < quad.colors.size(); ++corner) {
        // 0 at the baseline and 1 at the top of a capital. With capitals 20 high, a corner 5 below
        // the baseline gets -0.25, a quarter of the way past the bottom colour.
        const float height = (quad.positions[corner].y - baseline) / capitalHeight;
        const Vec4 mixed = quad.colors[corner].ToVec4() * glm::mix(bottom.ToVec4(), top.ToVec4(), height);
        quad.colors[corner] = {mixed.r, mixed.g, mixed.b, mixed.a};
    }
}

}  // namespace

Label::Label() : layout(std::make_unique<TextLayout>()) {}

Label::~Label() = default;

// Compares with the string last seen, so a text that came in through the fields is noticed as well
// as one from `SetText`.
const std::string& Label::Text() const {
    if (knownText != text.Get()) {
        knownText = text.Get();
        laidOut = false;
        ++textVersion;
    }
    return knownText;
}

void Label::SetText(std::string value) {
    text = LocalText(std::move(value));
    // Called for its effect: it raises the version at once, while the layout waits until it is
    // asked for.
    Text();
}

std::string Label::PlainText() const {
    return markup ? Markup::Strip(Text()) : Text();
}

// Asks for the text first, so that a change nobody has noticed yet is counted.
int Label::TextVersion() const {
    Text();
    return textVersion;
}

void Label::SetOutline(float width, Color value) {
    Change(outline, width);
    Change(outlineColor, value);
}

void Label::SetVisibleCharacters(int count) {
    if (std::exchange(visibleCharacters, count) != count) {
        MarkChanged();
    }
}

// A side that follows the text is negative here, which is how the other methods recognise it.
Vec2 Label::Room() const {
    switch (overflow) {
        case Overflow::ResizeFreely:
            return Vec2(kAutomatic);
        case Overflow::ResizeHeight:
            return {AskedSize().x, kAutomatic};
        default:
            return AskedSize();
    }
}

Vec2 Label::TextRoom() const {
    Vec2 room = Room();
    // `maxWidth` limits only a width that follows the text; a width the label was given stands.
    room.x = room.x < 0 && maxWidth > 0 ? maxWidth : room.x;
    return room;
}

const TextLayout& Label::Layout() const {
    const std::string& source = Text();
    const Vec2 room = TextRoom();
    // The second case is a text that was changed and set back before anyone asked for the layout:
    // the old one still fits and is kept.
    if (room == laidOutRoom && (laidOut || (!styleChanged && source == laidOutText))) {
        laidOut = true;
        return *layout;
    }
    const int largest = std::clamp(fontSize, 1, kLargestFontSize);
    // Outside `Shrink` the two sizes are equal, which leaves `Arrange` a single size to use.
    const int smallest = overflow == Overflow::Shrink ? std::min(largest, kSmallestFontSize) : largest;
    layout->styled = Markup::Parse(source, markup);
    // An empty text is arranged without a font, so `layout->font` must not be used before checking
    // that there are places.
    layout->Arrange(source.empty() ? nullptr : GetFont(), {largest, smallest, room, maxLines, spacing});
    // The record is brought up to date before the change is marked, so a call of `Layout` from
    // there would find it current.
    laidOut = true;
    styleChanged = false;
    laidOutRoom = room;
    laidOutText = source;
    // In a room of its own the rectangle stays, and held to one line it stays within what `MostSize` told
    // before: a long list's rows are then not measured again as they come into view and lay their texts out.
    if (KeepsItsRect() || MostSize()) {
        MarkRefill();
    } else {
        MarkChanged();
    }
    return *layout;
}

// Told from the fields alone, with no layout: a font size of 20 without shadow or spacing gives 80
// each way.
std::optional<Vec2> Label::FillReach() const {
    const auto largest = static_cast<float>(std::clamp(fontSize, 1, kLargestFontSize));
    return Vec2(largest * kMostFontSizesBeyond) + glm::abs(shadow) + glm::abs(spacing);
}

// A side that follows the text changes with it, which is seen only when the text is asked for.
bool Label::KeepsItsRect() const {
    const Vec2 room = Room();
    return room.x >= 0 && room.y >= 0;
}

// Only a side that follows the text asks for the layout; a label with both sides given is sized
// without one.
Vec2 Label::Size() const {
    const Vec2 room = Room();
    return {room.x < 0 ? PrintedSize().x : room.x, room.y < 0 ? PrintedSize().y : room.y};
}

// An upper limit that needs no layout, known only for a label held to one line in a limited width.
// A height of the label's own replaces the line's.
std::optional<Vec2> Label::MostSize() const {
    const Vec2 room = TextRoom();
    if (maxLines != 1 || room.x < 0) {
        return std::nullopt;
    }
    const std::optional<Vec2> line =
        TextLayout::MostOneLineSize(room.x, std::clamp(fontSize, 1, kLargestFontSize));
    return line ? std::optional(Vec2(line->x, room.y < 0 ? line->y : room.y)) : std::nullopt;
}

Vec2 Label::PrintedSize() const {
    return Layout().size;
}

int Label::LineCount() const {
    return static_cast<int>(Layout().lines.size());
}

int Label::LineStart(int line) const {
    // `at` throws for a line that does not exist.
    return Layout().lines.at(static_cast<std::size_t>(line)).first;
}

float Label::LinePitch() const {
    return Layout().linePitch;
}

float Label::LineHeight() const {
    return Layout().lineHeight;
}

int Label::CharacterCount() const {
    return static_cast<int>(Layout().styled.characters.size());
}

bool Label::IsCutOff() const {
    return Layout().cutOff;
}

float Label::MeasureWidth(std::string_view other) const {
    // Arranged apart, so the label's own layout stays as it is; the equal sizes rule out shrinking
    // and the automatic room sets no width to break at.
    TextLayout measured{Markup::Parse(other, markup)};
    measured.Arrange(GetFont(), {fontSize, fontSize, Vec2(kAutomatic), 0, spacing});
    return measured.size.x;
}

// The start of a line at its middle height, in the label's own space.
Vec2 Label::LineOrigin(int line) const {
    const TextLayout& laid = Layout();
    const Rect box = LocalRect();
    Vec2 share = PivotOffset(GetPivot());
    if (alignment != Alignment::Automatic) {
        // An alignment replaces only the sideways share; the height still follows the pivot.
        share.x = alignment == Alignment::Left ? 0 : alignment == Alignment::Center ? 0.5F : 1;
    }
    // The free height is shared out by the pivot: in a box from 0 to 100, a text 40 high with a
    // share of 0.5 has its top at 70 and its bottom at 30.
    const float top = box.min.y + (box.Size().y - laid.size.y) * share.y + laid.size.y;
    return {box.min.x + (box.Size().x - laid.lines[line].width) * share.x,
            top - laid.lineHeight / 2 - laid.linePitch * static_cast<float>(line)};
}

Vec2 Label::CaretPosition(int characterIndex) const {
    const TextLayout& laid = Layout();
    int line = 0;
    // An index at the end of a line belongs to the beginning of the next, except on the last line.
    while (line + 1 < LineCount() && characterIndex >= laid.lines[line].end) {
        ++line;
    }
    const int index = std::max(characterIndex, 0);
    // Behind a line's last character there is no place to read, so the caret stands at the line's
    // width.
    const float x = index < laid.lines[line].end ? laid.places[index].x : laid.lines[line].width;
    return LineOrigin(line) + Vec2(x, 0);
}

int Label::CaretIndexAt(Vec2 localPoint) const {
    const TextLayout& laid = Layout();
    const int line =
        std::clamp(RoundToInt((LineOrigin(0).y - localPoint.y) / laid.linePitch), 0, LineCount() - 1);
    const float x = localPoint.x - LineOrigin(line).x;
    // The end of any line but the last is the beginning of the next.
    const int last = laid.lines[line].end - (line + 1 < LineCount() ? 1 : 0);
    int index = laid.lines[line].first;
    const auto isPast = [&](int at) {
        // Characters inside a cluster are stepped over. The start of one at 10 with an advance of
        // 8 is passed once x is beyond 14.
        return !laid.shaped.clusterStarts[at] || x > laid.places[at].x + laid.places[at].advance / 2;
    };
    while (index < last && isPast(index)) {
        ++index;
    }
    return index;
}

std::string Label::LinkAt(Vec2 worldPoint) const {
    const TextLayout& laid = Layout();
    // The node's own depth is used, so that the point lies in the label's plane.
    const Vec2 point(node->InverseTransformPoint(Vec3(worldPoint, node->Position().z)));
    for (int line = 0; line < LineCount(); ++line) {
        const Vec2 fromOrigin = point - LineOrigin(line);
        for (int index = laid.lines[line].first; index < laid.lines[line].end; ++index) {
            const TextLayout::Place& place = laid.places[index];
            // A full pitch high and with the spacing included, so a link has no dead gaps between
            // its letters or lines.
            const Rect cell{{place.x, -laid.linePitch / 2},
                            {place.x + place.advance + spacing.x, laid.linePitch / 2}};
            const int link = laid.styled.characters[index].link;
            if (link >= 0 && cell.Contains(fromOrigin)) {
                return laid.styled.links[link];
            }
        }
    }
    return {};
}

void Label::Fill(Geometry& quads) const {
    // Lays the text out if need be, and leaves before `AddGlyphs` reads the font, which an empty
    // text has not.
    if (Layout().places.empty()) {
        return;
    }
    // From units to a part of the font size: an outline of 2 at size 40 is 0.05. The maximum keeps
    // a size of 0 from dividing.
    const float dilation = outline / static_cast<float>(std::max(fontSize, 1));
    // A fresh label's quads come in one block rather than in doublings.
    quads.reserve(quads.size() + QuadsAhead());
    if (shadow != Vec2(0)) {
        // The shadow gets the outline's dilation too, so it is as fat as the outlined letters that
        // cast it.
        AddGlyphs(quads, shadow, dilation, shadowColor);
    }
    if (outline > 0) {
        AddGlyphs(quads, {}, dilation, outlineColor);
    }
    AddGlyphs(quads, {}, 0, std::nullopt);
}

// At most: a glyph's pass skips the glyphs that are not shown. None before the text is laid out.
std::size_t Label::QuadsAhead() const {
    const std::size_t passes = 1 + (shadow != Vec2(0) ? 1 : 0) + (outline > 0 ? 1 : 0);
    const auto underlined = std::ranges::count_if(layout->styled.characters, &StyledCharacter::underline);
    // With an outline, no shadow, 10 glyphs and 3 underlined characters this is 2 * 13 = 26. It
    // reads `layout` directly and so never starts a layout.
    return passes * (layout->shaped.glyphs.size() + static_cast<std::size_t>(underlined));
}

// One pass over the text. With a `flatColor` it draws a shadow or outline, in that colour and
// without gradient; without one, the letters themselves.
void Label::AddGlyphs(Geometry& quads, Vec2 offset, float dilation, std::optional<Color> flatColor) const {
    const TextLayout& laid = Layout();
    const float drop = laid.font->BaselineDrop() * laid.fontSize;
    // A negative count shows the whole text. The limit is in characters, not glyphs, so it is
    // compared with `piece.character` below.
    const int shown = visibleCharacters < 0 ? CharacterCount() : visibleCharacters;
    const auto colorOf = [&](const StyledCharacter& style) {
        const Color color = style.color ? ReadableMarkup(*style.color, Tint()) : Tint();
        // The opacities are multiplied, so a fading text takes its shadow and outline with it.
        return flatColor ? Color{flatColor->r, flatColor->g, flatColor->b, flatColor->a * color.a} : color;
    };
    for (int line = 0; line < LineCount(); ++line) {
        const TextLayout::Line& laidLine = laid.lines[line];
        const Vec2 origin = LineOrigin(line) + offset - Vec2(0, drop);
        for (int index = laidLine.first; index < std::min(laidLine.end, shown); ++index) {
            const StyledCharacter& style = laid.styled.characters[index];
            // One line for each cluster, drawn at its start; the other characters of the cluster
            // add none.
            if (style.underline && laid.shaped.clusterStarts[index]) {
                const TextLayout::Place& place = laid.places[index];
                quads.push_back(UnderlineQuad(origin + Vec2(place.x, 0), place.advance + spacing.x,
                                              laid.fontSize, colorOf(style)));
            }
        }
        // Glyphs have a range of their own in each line, and `piece.character` leads back to the
        // style and place.
        for (int index = laidLine.firstGlyph; index < laidLine.endGlyph; ++index) {
            const ShapedText::Piece& piece = laid.shaped.glyphs[index];
            // Outlines and shadows are of the letters' shapes, which a coloured glyph has not.
            if (piece.character >= shown || piece.glyph->size.x == 0 || (flatColor && piece.glyph->colored)) {
                continue;
            }
            const StyledCharacter& style = laid.styled.characters[piece.character];
            const Vec2 pen = origin + Vec2(laid.places[piece.character].x, 0) + piece.offset * laid.fontSize;
            Quad& quad =
                quads.emplace_back(GlyphQuad(*piece.glyph, pen, laid.fontSize, style.italic, colorOf(style)));
            quad.dilation = dilation + (bold || style.bold ? kBoldDilation : 0);
            if (!flatColor && !piece.glyph->colored) {
                // Capitals are taken to be centred on the line, so twice the drop from its middle
                // to the baseline is their height.
                ApplyGradient(quad, pen.y, 2 * drop, gradientBottom, gradientTop);
            }
        }
    }
}

void Label::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("text", text);
    fields.Add("font", font);
    fields.Add("fontSize", fontSize);
    fields.Add("overflow", overflow);
    fields.Add("align", alignment);
    fields.Add("maxLines", maxLines);
    fields.Add("maxWidth", maxWidth);
    fields.Add("spacing", spacing);
    fields.Add("markup", markup);
    fields.Add("bold", bold);
    fields.Add("outline", outline);
    fields.Add("outlineColor", outlineColor);
    fields.Add("shadow", shadow);
    fields.Add("shadowColor", shadowColor);
    fields.Add("gradientTop", gradientTop);
    fields.Add("gradientBottom", gradientBottom);
}

void Label::OnFieldsChanged() {
    Widget::OnFieldsChanged();
    text.Forget();
    laidOut = false;
    // Any field may have been written. Without this, `Layout` would keep the old arrangement
    // whenever text and room are the same, as after a change of the font size alone.
    styleChanged = true;
}

}  // namespace wm
