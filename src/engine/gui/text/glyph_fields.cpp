/*
 * Writes glyph fields into one string and reads them back where they lie. After the magic, the
 * maker and the count comes a record of fixed length for each field, then all the texels in the
 * order of the records. No offset is stored: `Decode` sums the sizes to find each field, so both
 * runs must keep one order. `Find` and `Copy` then serve from the kept bytes.
 */
#include "engine/gui/text/glyph_fields.h"

#include <algorithm>
#include <cstring>

#include "engine/base/error.h"
#include "engine/gui/text/font_face.h"
#include "engine/io/asset_bundle.h"

namespace wm {
namespace {

constexpr std::string_view kMagic = "WMGF";

// Little-endian, whatever the machine that packs.
template <class T>
void Put(std::string& bytes, T value) {
    // A negative value is widened with its sign, but only its own low bytes are written: a 32-bit
    // -12 gives F4 FF FF FF, which `Take` turns back into -12.
    for (std::size_t byte = 0; byte < sizeof(T); ++byte) {
        bytes.push_back(static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * byte)) & 0xFF));
    }
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes(bytes) {}

    template <class T>
    T Take() {
        const std::string_view taken = TakeBytes(sizeof(T));
        std::uint64_t value = 0;
        for (std::size_t byte = 0; byte < sizeof(T); ++byte) {
            // Unsigned first, or a byte of 0x80 and above could widen as a negative and set every
            // higher bit.
            value |= static_cast<std::uint64_t>(static_cast<unsigned char>(taken[byte])) << (8 * byte);
        }
        return static_cast<T>(value);
    }

    std::string_view TakeBytes(std::size_t count) {
        if (count > bytes.size()) {
            throw Error("Glyph fields cut short");
        }
        const std::string_view taken = bytes.substr(0, count);
        bytes.remove_prefix(count);
        return taken;
    }

    std::string_view Rest() const { return bytes; }

private:
    std::string_view bytes;
};

// At most 4 * 64 + 2 * 12 = 280 texels a side. Negative sizes must go too, since `Decode` makes
// them unsigned before it multiplies.
bool IsSane(glm::ivec2 size) {
    return size.x > 0 && size.y > 0 && size.x <= 4 * Glyph::kFieldSize + 2 * Glyph::kSpread &&
           size.y <= 4 * Glyph::kFieldSize + 2 * Glyph::kSpread;
}

// Megabytes that each window's first glyphs read a little of: mapped rather than copied.
[[maybe_unused]] const bool kReadsItsFile = Assets::SetReadsItsFile(kAssetKind<GlyphFields>);

}  // namespace

std::string GlyphFields::Encode(std::uint64_t maker, const std::vector<Field>& fields) {
    std::string bytes(kMagic);
    Put(bytes, maker);
    Put(bytes, static_cast<std::uint32_t>(fields.size()));
    for (const Field& field : fields) {
        Put(bytes, static_cast<std::uint32_t>(field.index));
        Put(bytes, static_cast<std::int32_t>(field.low.x));
        Put(bytes, static_cast<std::int32_t>(field.low.y));
        Put(bytes, static_cast<std::int32_t>(field.size.x));
        Put(bytes, static_cast<std::int32_t>(field.size.y));
    }
    for (const Field& field : fields) {
        bytes += field.texels;
    }
    return bytes;
}

Ref<GlyphFields> GlyphFields::Decode(const AssetFile& file) {
    std::shared_ptr<const std::string_view> kept = AssetBundle::KeepBytes(file);
    Reader reader(*kept);
    if (reader.TakeBytes(kMagic.size()) != kMagic) {
        throw Error("Not glyph fields");
    }
    const auto fields = MakeRef<GlyphFields>();
    fields->maker = reader.Take<std::uint64_t>();
    const auto count = reader.Take<std::uint32_t>();
    std::size_t offset = 0;
    for (std::uint32_t field = 0; field < count; ++field) {
        const auto index = reader.Take<std::uint32_t>();
        Place place;
        // Braces evaluate from left to right, so x is read before y, as `Encode` wrote them.
        place.low = {reader.Take<std::int32_t>(), reader.Take<std::int32_t>()};
        place.size = {reader.Take<std::int32_t>(), reader.Take<std::int32_t>()};
        if (!IsSane(place.size)) {
            throw Error("A glyph field of no sensible size");
        }
        place.offset = offset;
        offset += static_cast<std::size_t>(place.size.x) * static_cast<std::size_t>(place.size.y);
        fields->places.emplace(index, place);
    }
    // Fields of 30 by 40 and 10 by 20 lie at 0 and 1200 and need exactly 1400 bytes. This check
    // lets `Find` skip bounds.
    if (reader.Rest().size() != offset) {
        throw Error("Glyph fields of the wrong length");
    }
    // Must come before `kept` is moved away; `bytes` then keeps alive what this view points into.
    fields->texels = kept->substr(kept->size() - offset);
    fields->bytes = std::move(kept);
    return fields;
}

std::span<const std::uint8_t> GlyphFields::Find(const Glyph& glyph) const {
    const auto found = places.find(glyph.index);
    // A blank glyph ends here too, as no held field has a size of zero.
    if (found == places.end() || found->second.low != glyph.low || found->second.size != glyph.size) {
        return {};
    }
    const std::size_t count = static_cast<std::size_t>(glyph.size.x) * static_cast<std::size_t>(glyph.size.y);
    return {reinterpret_cast<const std::uint8_t*>(texels.data()) + found->second.offset, count};
}

bool GlyphFields::Copy(const Glyph& glyph, std::span<std::uint8_t> texels) const {
    const std::span<const std::uint8_t> field = Find(glyph);
    if (field.empty()) {
        return false;
    }
    // One byte a texel; a longer target keeps what it held past the field.
    std::memcpy(texels.data(), field.data(), std::min(field.size(), texels.size()));
    return true;
}

}  // namespace wm
