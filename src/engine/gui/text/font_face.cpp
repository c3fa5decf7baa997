/*
 * Opens a font from bytes in memory, measures its glyphs and draws them into texels, as distance
 * fields for outlines or as colours for bitmap fonts. Measures are cached by glyph index. A field
 * is copied from a ready-made set when one matches this very font and rasteriser, and is otherwise
 * made by FreeType. FreeType and HarfBuzz both read the held bytes in place, so these must outlive
 * them. Loading a glyph overwrites the face's single glyph slot, and neither slot nor cache is
 * locked: one thread at a time may use them, while measuring ahead opens a face of its own.
 */
#include "engine/gui/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H
#include <fmt/format.h>
#include <harfbuzz/hb.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <mutex>

#include "engine/base/checked.h"
#include "engine/gui/text/glyph_fields.h"
#include "engine/io/asset_bundle.h"

namespace wm {
namespace {

constexpr float kUnitsPerTexel = 64;
constexpr FT_Int32 kOutlineFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
constexpr int kLargestGlyph = 4 * Glyph::kFieldSize;

// Clear texels around a coloured glyph, so that its neighbours on the sheet never bleed into it.
constexpr int kBitmapMargin = 1;

// Made on the first call, which C++ runs once even when threads race to it. If it throws, the next
// call tries again.
FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) {
            throw Error("FreeType does not start");
        }
        const FT_Int spread = Glyph::kSpread;
        // The module that turns bitmaps into fields must use the same spread as the measured
        // boxes, which are widened by it on each side.
        FT_Property_Set(created, "bsdf", "spread", &spread);
        return created;
    }();
    return library;
}

// Faces of one library may be used on several threads, one face to each, but made and let go of only one at a
// time.
std::mutex& FaceLifeMutex() {
    static std::mutex mutex;
    return mutex;
}

std::uint32_t Checksum(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

// Bitmaps are made smaller to the field's size, never larger, so the largest size is the sharpest.
bool UseLargestColorBitmaps(FT_Face face, float& bitmapScale) {
    if (!FT_HAS_COLOR(face) || face->num_fixed_sizes <= 0) {
        return false;
    }
    int largest = 0;
    for (int size = 1; size < face->num_fixed_sizes; ++size) {
        if (face->available_sizes[size].y_ppem > face->available_sizes[largest].y_ppem) {
            largest = size;
        }
    }
    if (FT_Select_Size(face, largest) != 0) {
        return false;
    }
    // The size is in 64ths of a pixel. Were the field size 32, a strike of 128 pixels (8192) would
    // give 128 / 64ths undone, so 32 / 128 = 0.25.
    bitmapScale =
        Glyph::kFieldSize / (static_cast<float>(face->available_sizes[largest].y_ppem) / kUnitsPerTexel);
    return true;
}

// The average of the bitmap's pixels that fall in one texel; `from` and `to` are rows counted from the
// bottom.
std::array<int, 4> AverageColor(const FT_Bitmap& bitmap, glm::ivec2 from, glm::ivec2 to) {
    std::array<int, 4> sum{};
    const int rows = static_cast<int>(bitmap.rows);
    for (int row = from.y; row < to.y; ++row) {
        // The buffer's first line is the top one, so row 0 from the bottom is line `rows - 1`.
        const std::uint8_t* line = bitmap.buffer + static_cast<std::ptrdiff_t>(rows - 1 - row) * bitmap.pitch;
        for (int column = from.x; column < to.x; ++column) {
            const std::uint8_t* bgra = line + static_cast<std::ptrdiff_t>(column) * 4;
            // FreeType stores blue first; the sum is kept red first. Its colours are premultiplied
            // by alpha, so a plain average does not let clear pixels darken or tint the edge.
            sum = {sum[0] + bgra[2], sum[1] + bgra[1], sum[2] + bgra[0], sum[3] + bgra[3]};
        }
    }
    // An empty range gives clear black instead of a division by zero.
    const int count = std::max((to.x - from.x) * (to.y - from.y), 1);
    for (int& channel : sum) {
        channel /= count;
    }
    return sum;
}

// A face is read from its whole file for as long as it lives: a large one is mapped rather than copied.
[[maybe_unused]] const bool kReadsItsFile = Assets::SetReadsItsFile(kAssetKind<FontFace>);

}  // namespace

Ref<FontFace> FontFace::Decode(const AssetFile& file) {
    const auto face = MakeRef<FontFace>(AssetBundle::KeepBytes(file));
    // `MadeFields` later looks beside the font, by this bundle and name, for its ready-made
    // fields.
    face->bundle = file.bundle;
    face->fileName = file.name;
    return face;
}

FontFace::FontFace(std::string fileBytes) : FontFace(HoldBytes(std::move(fileBytes))) {}

FontFace::FontFace(std::shared_ptr<const std::string_view> fileBytes) : bytes(std::move(fileBytes)) {
    const auto* data = reinterpret_cast<const FT_Byte*>(bytes->data());
    {
        const std::scoped_lock lock(FaceLifeMutex());
        if (FT_New_Memory_Face(Library(), data, static_cast<FT_Long>(bytes->size()), 0, &face) != 0) {
            throw Error("Not a font");
        }
    }
    // Only the bitmap branch sets `bitmapScale`; a value above 0 is what later tells loading and
    // measuring to take the coloured path.
    const bool sized = FT_IS_SCALABLE(face) ? FT_Set_Pixel_Sizes(face, 0, Glyph::kFieldSize) == 0
                                            : UseLargestColorBitmaps(face, bitmapScale);
    // The destructor does not run for a constructor that throws, so the face is let go of here,
    // under the same lock.
    if (!sized) {
        const std::scoped_lock lock(FaceLifeMutex());
        FT_Done_Face(face);
        throw Error("Not a scalable font");
    }
    // Kept as a share of the em: in a scalable face with a field size of 32, a bearing of 1440 is
    // 22.5 pixels, or about 0.7.
    if (Has('H') && Load(FT_Get_Char_Index(face, 'H'))) {
        capitalHeight = face->glyph->metrics.horiBearingY / kUnitsPerTexel / Glyph::kFieldSize;
    }
    MakeShapingFont();
}

FontFace::~FontFace() {
    hb_font_destroy(shaping);
    const std::scoped_lock lock(FaceLifeMutex());
    FT_Done_Face(face);
}

// The shaper reads the same bytes, which live as long as the face. Its scale stays at the face's own units,
// so that glyph positions are independent of any size.
void FontFace::MakeShapingFont() {
    // Read-only mode without a destroy callback means that the blob neither copies nor frees the
    // bytes.
    hb_blob_t* blob = hb_blob_create(bytes->data(), static_cast<unsigned>(bytes->size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* shapingFace = hb_face_create(blob, 0);
    // HarfBuzz counts references: the face holds the blob and the font holds the face, so
    // destroying `shaping` later frees all three.
    hb_blob_destroy(blob);
    unitsPerEm = static_cast<float>(std::max(hb_face_get_upem(shapingFace), 1U));
    shaping = hb_font_create(shapingFace);
    hb_face_destroy(shapingFace);
}

bool FontFace::Has(char32_t character) const {
    // Index 0 is the font's glyph for missing characters.
    return FT_Get_Char_Index(face, character) != 0;
}

unsigned FontFace::GlyphCount() const {
    return static_cast<unsigned>(std::max(face->num_glyphs, FT_Long{0}));
}

std::uint64_t FontFace::FieldMaker() const {
    FT_Int major = 0;
    FT_Int minor = 0;
    FT_Int patch = 0;
    FT_Library_Version(Library(), &major, &minor, &patch);
    const std::string rasteriser = fmt::format("FreeType {}.{}.{}, field {} spread {}", major, minor, patch,
                                               Glyph::kFieldSize, Glyph::kSpread);
    const std::uint32_t face = Checksum(*bytes);
    // The sum reads the whole face, which would stay resident whole where glyphs and shaping read little.
    AssetBundle::LetGoOfPagesRead(bytes);
    // The font's sum fills the high 32 bits and the rasteriser's the low ones, so a change in
    // either gives another maker. The cast comes before the shift, which would otherwise push a
    // 32-bit value out.
    return std::uint64_t{face} << 32 | Checksum(rasteriser);
}

const GlyphFields* FontFace::MadeFields() {
    // The flag is set before the search, so a failed one is not repeated. A face built from plain
    // bytes has no file name and gets null.
    if (!std::exchange(fieldsSought, true) && !fileName.empty()) {
        const Ref<AssetBundle> home = Assets::OpenBundle(bundle);
        const Ref<GlyphFields> found = home ? home->Load<GlyphFields>(fileName) : nullptr;
        // Fields made from another font file, FreeType version, field size or spread would not fit
        // the boxes measured here, so they are passed over.
        madeFields = found && found->Maker() == FieldMaker() ? found : nullptr;
    }
    return madeFields.Get();
}

// Touches neither the face's own slot nor the cache, so it can run on another thread;
// `KeepMeasured` then takes the result in on the thread that owns the cache. Characters the font
// lacks are skipped, and on failure the result is empty or short.
std::vector<Glyph> FontFace::MeasureAhead(std::u32string_view characters) {
    std::vector<Glyph> measured;
    if (IsColored()) {
        return measured;
    }
    FT_Face outlines = nullptr;
    {
        const std::scoped_lock lock(FaceLifeMutex());
        if (FT_New_Memory_Face(Library(), reinterpret_cast<const FT_Byte*>(bytes->data()),
                               static_cast<FT_Long>(bytes->size()), 0, &outlines) != 0) {
            return measured;
        }
    }
    if (FT_Set_Pixel_Sizes(outlines, 0, Glyph::kFieldSize) == 0) {
        for (const char32_t character : characters) {
            if (const FT_UInt index = FT_Get_Char_Index(outlines, character); index != 0) {
                measured.push_back(MeasureOutline(outlines, index));
            }
        }
    }
    // Reached also when sizing failed, so the extra face is let go of either way.
    const std::scoped_lock lock(FaceLifeMutex());
    FT_Done_Face(outlines);
    return measured;
}

void FontFace::KeepMeasured(const std::vector<Glyph>& measured) {
    for (const Glyph& glyph : measured) {
        // A glyph already cached stays as it is, since `GlyphAt` has handed out references to it.
        glyphs.try_emplace(glyph.index, glyph);
    }
}

// On success the result lies in `face->glyph` until the next load, so callers must read it before
// loading another.
bool FontFace::Load(unsigned index) {
    const FT_Int32 flags = bitmapScale > 0 ? FT_LOAD_COLOR : kOutlineFlags;
    return FT_Load_Glyph(face, index, flags) == 0;
}

const Glyph& FontFace::GlyphOf(char32_t character) {
    // A character the font lacks has index 0 and so gets the missing glyph, not an error.
    return GlyphAt(FT_Get_Char_Index(face, character));
}

const Glyph& FontFace::GlyphAt(unsigned index) {
    const auto found = glyphs.find(index);
    // A glyph that failed to load is cached too, and is not tried again.
    return found != glyphs.end() ? found->second : glyphs.emplace(index, Measure(index)).first->second;
}

Glyph FontFace::Measure(unsigned index) {
    if (bitmapScale > 0) {
        return MeasureBitmap(index);
    }
    return MeasureOutline(face, index);
}

// Of a scalable face, through `outlines`: the face's own, or one opened on another thread.
Glyph FontFace::MeasureOutline(FT_FaceRec_* outlines, unsigned index) {
    Glyph glyph{this, index};
    if (FT_Load_Glyph(outlines, index, kOutlineFlags) != 0) {
        return glyph;
    }
    glyph.advance = outlines->glyph->advance.x / kUnitsPerTexel / Glyph::kFieldSize;
    FT_BBox box;
    FT_Outline_Get_CBox(&outlines->glyph->outline, &box);
    // Rounding outward keeps every inked texel: a box from -70 to 650 is -1.09 to 10.16 pixels, so
    // -2 to 11, 13 wide. With a spread of 4 the glyph starts at -6 and is 21 wide.
    const glm::ivec2 low(FloorToInt(box.xMin / kUnitsPerTexel), FloorToInt(box.yMin / kUnitsPerTexel));
    const glm::ivec2 high(CeilToInt(box.xMax / kUnitsPerTexel), CeilToInt(box.yMax / kUnitsPerTexel));
    const glm::ivec2 ink = high - low;
    // A blank glyph such as a space, or one too large, keeps its advance but gets no box.
    if (ink.x > 0 && ink.y > 0 && ink.x <= kLargestGlyph && ink.y <= kLargestGlyph) {
        glyph.low = low - Glyph::kSpread;
        glyph.size = ink + 2 * Glyph::kSpread;
    }
    return glyph;
}

Glyph FontFace::MeasureBitmap(unsigned index) {
    Glyph glyph{this, index, true};
    if (!Load(index) || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        return glyph;
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // From strike pixels to ems: 128 pixels at a scale of 0.25 are 32 texels, which is 1 em at a
    // field size of 32.
    glyph.advance = face->glyph->advance.x / kUnitsPerTexel * bitmapScale / Glyph::kFieldSize;
    // `bitmap_top` is the top edge's height above the baseline: a top of 100 with 120 rows puts
    // the bottom at -20.
    const float bottom = static_cast<float>(face->glyph->bitmap_top - static_cast<int>(bitmap.rows));
    const glm::ivec2 size(CeilToInt(static_cast<float>(bitmap.width) * bitmapScale),
                          CeilToInt(static_cast<float>(bitmap.rows) * bitmapScale));
    if (size.x > 0 && size.y > 0 && size.x <= kLargestGlyph && size.y <= kLargestGlyph) {
        glyph.low = glm::ivec2(FloorToInt(static_cast<float>(face->glyph->bitmap_left) * bitmapScale),
                               FloorToInt(bottom * bitmapScale)) -
                    kBitmapMargin;
        glyph.size = size + 2 * kBitmapMargin;
    }
    return glyph;
}

std::span<const std::uint8_t> FontFace::MadeField(const Glyph& glyph) {
    const GlyphFields* made = glyph.colored ? nullptr : MadeFields();
    return made ? made->Find(glyph) : std::span<const std::uint8_t>();
}

void FontFace::Rasterise(const Glyph& glyph, std::span<std::uint8_t> texels) {
    if (glyph.colored) {
        // Ready-made fields come first; FreeType draws only when there are none or they lack this
        // glyph.
        RasteriseColors(glyph, texels);
    } else if (const GlyphFields* made = MadeFields(); !made || !made->Copy(glyph, texels)) {
        RasteriseField(glyph, texels);
    }
}

// Writes four bytes a texel, the lowest row first. The margin is not written, nor is anything when
// loading fails, so the caller must hand over cleared texels.
void FontFace::RasteriseColors(const Glyph& glyph, std::span<std::uint8_t> texels) {
    if (!Load(glyph.index) || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        return;
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const glm::ivec2 bitmapSize(bitmap.width, bitmap.rows);
    const float pixelsPerTexel = 1 / bitmapScale;
    const auto pixelAt = [&](glm::ivec2 texel) {
        // The measured size was rounded up, so the last texel can reach past the bitmap: 10 pixels
        // at 0.25 make 3 texels, and the third covers pixels 8 and 9, not 8 to 11.
        return glm::min(glm::ivec2(Vec2(texel) * pixelsPerTexel), bitmapSize);
    };
    const glm::ivec2 inner = glyph.size - 2 * kBitmapMargin;
    for (int y = 0; y < inner.y; ++y) {
        for (int x = 0; x < inner.x; ++x) {
            const glm::ivec2 from = pixelAt({x, y});
            // Takes at least one pixel where the bitmap has one left, even if both ends round down
            // to the same pixel.
            const glm::ivec2 to = glm::max(pixelAt({x + 1, y + 1}), glm::min(from + 1, bitmapSize));
            const std::array<int, 4> color = AverageColor(bitmap, from, to);
            const std::size_t at =
                static_cast<std::size_t>(y + kBitmapMargin) * glyph.size.x + x + kBitmapMargin;
            std::uint8_t* texel = &texels[4 * at];
            for (int channel = 0; channel < 4; ++channel) {
                texel[channel] = static_cast<std::uint8_t>(color[channel]);
            }
        }
    }
}

void FontFace::RasteriseField(const Glyph& glyph, std::span<std::uint8_t> texels) {
    // The field is taken from a plain bitmap: one made from the outline goes wrong where contours overlap.
    if (!Load(glyph.index) || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0) {
        return;
    }
    const FT_Bitmap& field = face->glyph->bitmap;
    for (int row = 0; row < static_cast<int>(field.rows); ++row) {
        for (int column = 0; column < static_cast<int>(field.width); ++column) {
            const int x = face->glyph->bitmap_left + column - glyph.low.x;
            // Rows run down from `bitmap_top` while texels run up from `low.y`: with a top of 30
            // and a low of -6, row 0 lands in texel row 30 - 1 + 6 = 35.
            const int y = face->glyph->bitmap_top - 1 - row - glyph.low.y;
            // FreeType's field need not match the measured box exactly; what falls outside would
            // overwrite other rows or run off the span.
            if (x >= 0 && x < glyph.size.x && y >= 0 && y < glyph.size.y) {
                texels[y * glyph.size.x + x] = field.buffer[row * field.pitch + column];
            }
        }
    }
}

}  // namespace wm
