#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/io/asset.h"

namespace wm {

class FontFace;
struct Glyph;

/// Typefaces in order of preference: a character comes from the first that has it. Its file is JSON:
///
///     {"faces": ["Quicksand-Bold", "font/cjk:wqy-microhei"]}
///
/// Each is the address of a .ttf, .ttc or .otf asset. All but the first are loaded when first needed.
class Font : public Asset {
public:
    static constexpr std::string_view kExtensions = "font";
    static constexpr std::string_view kDefaultAddress = "dependent/ui/atlas/font";

    static Ref<Font> Decode(const AssetFile& file);

    /// For labels that name no font: the one at `kDefaultAddress` unless another was set. May be empty.
    static const Ref<Font>& Default();
    static void SetDefault(Ref<Font> font);

    /// Loads every font beside the default one, with the fields of their first faces and their second faces,
    /// so that no window's first text waits for them.
    static void Warm();

    explicit Font(std::vector<Ref<FontFace>> faces);

    /// The first face's "missing" mark when no face has the character.
    const Glyph& GlyphOf(char32_t character);

    /// The face that draws a whole grapheme cluster: the first that has every character of it, and for an
    /// emoji sequence a coloured face first. The first face, to show its "missing" mark, when none has them
    /// all.
    FontFace& FaceFor(std::u32string_view cluster);

    /// From the middle of a line down to its baseline, as a part of the font size.
    float BaselineDrop() const;

private:
    const Glyph& Search(char32_t character);
    bool LoadNextFace();
    void LoadFallbackFace();
    FontFace* SearchFace(std::u32string_view cluster, bool colored);
    FontFace* CommonFaceOf(std::u32string_view cluster);
    /// The face found for the character, or a null one to fill in.
    FontFace*& KnownFaceOf(char32_t character);

    std::vector<Ref<FontFace>> faces;
    std::vector<std::string> unloadedFaces;
    std::string bundle;
    std::unordered_map<char32_t, const Glyph*> glyphs;
    /// Beyond the basic plane; within it, the pages.
    std::unordered_map<char32_t, FontFace*> facesOfCharacters;

    static constexpr std::size_t kFacePageSize = 256;
    using FacePage = std::array<FontFace*, kFacePageSize>;
    /// Each made when a character of it is first shown.
    std::vector<std::unique_ptr<FacePage>> facePages;

    struct ClusterHash {
        using is_transparent = void;
        std::size_t operator()(std::u32string_view cluster) const {
            return std::hash<std::u32string_view>()(cluster);
        }
    };
    std::unordered_map<std::u32string, FontFace*, ClusterHash, std::equal_to<>> facesOfClusters;
};

}  // namespace wm
