#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/gui/text/shaped_words.h"
#include "engine/io/asset.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace wm {

class FontFace;
class GlyphFields;
class Texture;

/// One shape of a face. It is drawn from a field of distances to its edge, and so is sharp at any size; a
/// coloured one, such as an emoji, is a picture instead.
struct Glyph {
    /// The font size at which fields are made, and how far they reach beyond the edge; both in texels.
    static constexpr int kFieldSize = 64;
    static constexpr int kSpread = 12;

    FontFace* face = nullptr;
    unsigned index = 0;
    bool colored = false;

    /// As a part of the font size.
    float advance = 0;

    /// The field's texels around the pen, y up. Of no size for a blank.
    glm::ivec2 low{0};
    glm::ivec2 size{0};

    // Where the field lies, once `GlyphSheet::Place` has given it room.
    mutable Ref<Texture> sheet;
    mutable Rect uv;
};

/// One TrueType or OpenType file; of a collection, the first face. A face of coloured bitmaps, such as an
/// emoji font, serves too, from its largest size.
class FontFace : public Asset {
public:
    static constexpr std::string_view kExtensions = "ttf ttc otf";
    static Ref<FontFace> Decode(const AssetFile& file);

    /// Throws when the bytes are neither a scalable font nor one of coloured bitmaps.
    explicit FontFace(std::string bytes);
    /// Over bytes held elsewhere, a file mapped say, which live as long as the face.
    explicit FontFace(std::shared_ptr<const std::string_view> bytes);
    FontFace(const FontFace&) = delete;
    ~FontFace() override;

    bool Has(char32_t character) const;
    unsigned GlyphCount() const;
    const Glyph& GlyphOf(char32_t character);

    /// By the face's own number for it, as shaping gives it.
    const Glyph& GlyphAt(unsigned index);

    /// Of coloured bitmaps, such as an emoji font.
    bool IsColored() const { return bitmapScale > 0; }

    /// For shaping, in the face's own units: `UnitsPerEm` of them make the font size.
    hb_font_t* ShapingFont() const { return shaping; }
    float UnitsPerEm() const { return unitsPerEm; }

    /// Kept with the face, whose glyphs they name.
    ShapedWords& Words() { return words; }

    /// As a part of the font size.
    float CapitalHeight() const { return capitalHeight; }

    /// Writes the glyph's field, bottom row first, over zeros: 128 on the edge and more inside. A coloured
    /// glyph is written as premultiplied RGBA instead, four bytes a texel.
    void Rasterise(const Glyph& glyph, std::span<std::uint8_t> texels);

    /// The field made ahead of time for the glyph, to be used as it stands; empty when it is to be
    /// rasterised.
    std::span<const std::uint8_t> MadeField(const Glyph& glyph);

    /// Names these bytes of the face and the rasteriser, for fields made ahead of time.
    std::uint64_t FieldMaker() const;

    /// Measures the glyphs of these characters with a face of the same bytes made for the call, so on any
    /// thread; none for a face of coloured bitmaps. `KeepMeasured` takes them, on the face's own thread.
    std::vector<Glyph> MeasureAhead(std::u32string_view characters);

    /// Keeps those of the glyphs that the face has not measured since.
    void KeepMeasured(const std::vector<Glyph>& measured);

    /// Reads the fields packed beside the face now rather than at its first glyph: they are megabytes long.
    void ReadMadeFields() { MadeFields(); }

private:
    void MakeShapingFont();
    Glyph Measure(unsigned index);
    Glyph MeasureOutline(FT_FaceRec_* outlines, unsigned index);
    Glyph MeasureBitmap(unsigned index);
    bool Load(unsigned index);
    void RasteriseField(const Glyph& glyph, std::span<std::uint8_t> texels);
    /// The fields packed beside the face's file, once it has asked for them; empty when there are none.
    const GlyphFields* MadeFields();
    void RasteriseColors(const Glyph& glyph, std::span<std::uint8_t> texels);

    std::shared_ptr<const std::string_view> bytes;
    FT_FaceRec_* face = nullptr;
    hb_font_t* shaping = nullptr;
    float unitsPerEm = 1;
    float capitalHeight = 0.7F;

    /// Field texels to a pixel of the bitmaps; 0 for a scalable face.
    float bitmapScale = 0;
    std::unordered_map<unsigned, Glyph> glyphs;
    ShapedWords words;

    std::string bundle;
    std::string fileName;
    bool fieldsSought = false;
    Ref<GlyphFields> madeFields;
};

}  // namespace wm
