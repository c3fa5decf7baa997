#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/io/asset.h"

namespace wm {

struct Glyph;

/// The fields of a face's glyphs, made by the same code when the game is packed, so that a window's first
/// opening copies them instead of rasterising each glyph, which takes milliseconds. They serve only the face
/// and the rasteriser that they were made with; any other glyph is rasterised as before.
class GlyphFields : public Asset {
public:
    static constexpr std::string_view kExtensions = "fields";

    struct Field {
        unsigned index = 0;
        glm::ivec2 low{0};
        glm::ivec2 size{0};
        std::string texels;
    };

    /// `maker` names the face's bytes and the rasteriser, as `FontFace::FieldMaker` gives it.
    static std::string Encode(std::uint64_t maker, const std::vector<Field>& fields);

    /// Throws on a damaged file.
    static Ref<GlyphFields> Decode(const AssetFile& file);

    GlyphFields() = default;
    GlyphFields(const GlyphFields&) = delete;

    std::uint64_t Maker() const { return maker; }

    /// The glyph's field, bottom row first, when it is held here at the glyph's place and size; else empty.
    std::span<const std::uint8_t> Find(const Glyph& glyph) const;

    /// Writes the glyph's field when it is held here at the glyph's place and size; tells whether it was.
    bool Copy(const Glyph& glyph, std::span<std::uint8_t> texels) const;

private:
    struct Place {
        glm::ivec2 low{0};
        glm::ivec2 size{0};
        std::size_t offset = 0;
    };

    std::uint64_t maker = 0;
    std::unordered_map<unsigned, Place> places;
    std::shared_ptr<const std::string_view> bytes;
    /// Within `bytes`.
    std::string_view texels;
};

}  // namespace wm
