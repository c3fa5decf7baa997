#include "engine/gui/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H

#include "engine/base/checked.h"

namespace wm {
namespace {

constexpr float kUnitsPerTexel = 64;
constexpr int kLargestGlyph = 4 * Glyph::kFieldSize;

FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) {
            throw Error("FreeType does not start");
        }
        const FT_Int spread = Glyph::kSpread;
        FT_Property_Set(created, "bsdf", "spread", &spread);
        return created;
    }();
    return library;
}

}  // namespace

Ref<FontFace> FontFace::Decode(const AssetFile& file) {
    return MakeRef<FontFace>(file.bytes);
}

FontFace::FontFace(std::string fileBytes) : bytes(std::move(fileBytes)) {
    const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
    if (FT_New_Memory_Face(Library(), data, static_cast<FT_Long>(bytes.size()), 0, &face) != 0) {
        throw Error("Not a font");
    }
    if (!FT_IS_SCALABLE(face) || FT_Set_Pixel_Sizes(face, 0, Glyph::kFieldSize) != 0) {
        FT_Done_Face(face);
        throw Error("Not a scalable font");
    }
    if (Has('H') && Load(FT_Get_Char_Index(face, 'H'))) {
        capitalHeight = face->glyph->metrics.horiBearingY / kUnitsPerTexel / Glyph::kFieldSize;
    }
}

FontFace::~FontFace() {
    FT_Done_Face(face);
}

bool FontFace::Has(char32_t character) const {
    return FT_Get_Char_Index(face, character) != 0;
}

bool FontFace::Load(unsigned index) {
    return FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0;
}

const Glyph& FontFace::GlyphOf(char32_t character) {
    const unsigned index = FT_Get_Char_Index(face, character);
    const auto found = glyphs.find(index);
    return found != glyphs.end() ? found->second : glyphs.emplace(index, Measure(index)).first->second;
}

Glyph FontFace::Measure(unsigned index) {
    Glyph glyph{this, index};
    if (!Load(index)) {
        return glyph;
    }
    glyph.advance = face->glyph->advance.x / kUnitsPerTexel / Glyph::kFieldSize;
    FT_BBox box;
    FT_Outline_Get_CBox(&face->glyph->outline, &box);
    const glm::ivec2 low(FloorToInt(box.xMin / kUnitsPerTexel), FloorToInt(box.yMin / kUnitsPerTexel));
    const glm::ivec2 high(CeilToInt(box.xMax / kUnitsPerTexel), CeilToInt(box.yMax / kUnitsPerTexel));
    const glm::ivec2 ink = high - low;
    if (ink.x > 0 && ink.y > 0 && ink.x <= kLargestGlyph && ink.y <= kLargestGlyph) {
        glyph.low = low - Glyph::kSpread;
        glyph.size = ink + 2 * Glyph::kSpread;
    }
    return glyph;
}

void FontFace::Rasterise(const Glyph& glyph, std::span<std::uint8_t> texels) {
    // The field is taken from a plain bitmap: one made from the outline goes wrong where contours overlap.
    if (!Load(glyph.index) || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0) {
        return;
    }
    const FT_Bitmap& field = face->glyph->bitmap;
    for (int row = 0; row < static_cast<int>(field.rows); ++row) {
        for (int column = 0; column < static_cast<int>(field.width); ++column) {
            const int x = face->glyph->bitmap_left + column - glyph.low.x;
            const int y = face->glyph->bitmap_top - 1 - row - glyph.low.y;
            if (x >= 0 && x < glyph.size.x && y >= 0 && y < glyph.size.y) {
                texels[y * glyph.size.x + x] = field.buffer[row * field.pitch + column];
            }
        }
    }
}

}  // namespace wm
