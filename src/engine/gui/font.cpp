#include "engine/gui/font.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/base/workers.h"
#include "engine/gui/default_asset.h"
#include "engine/gui/text/font_face.h"
#include "engine/gui/text/text_segments.h"
#include "engine/gui/text/text_shaper.h"

namespace wm {
namespace {

DefaultAsset<Font> defaultFont;

// Letters with marks and emoji sequences whose face is known; past this many they are all looked up again.
constexpr std::size_t kMostKnownClusters = 4096;

constexpr char32_t kLastOfBasicPlane = 0xFFFF;

// The letters, digits and signs of the keyboard, which nearly every window's texts are made of.
constexpr std::u32string_view kPlainCharacters =
    U" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";

constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kEmojiPresentation = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;

// Characters that shaping hides, which no face needs to have.
bool IsIgnorable(char32_t code) {
    return code == 0xAD || code == 0x34F || (code >= 0x180B && code <= 0x180F) ||
           (code >= 0x200B && code <= 0x200F) || (code >= 0x2060 && code <= 0x206F) ||
           (code >= 0xFE00 && code <= 0xFE0F) || (code >= 0xE0000 && code <= 0xE0FFF);
}

bool IsEmojiModifier(char32_t code) {
    return code >= 0x1F3FB && code <= 0x1F3FF;
}

bool IsRegionalIndicator(char32_t code) {
    return code >= 0x1F1E6 && code <= 0x1F1FF;
}

// A cluster that asks for the picture of an emoji, where a plain face may have a letter of the same
// character.
bool AsksForEmoji(std::u32string_view cluster) {
    return std::ranges::any_of(cluster, [](char32_t code) {
        return code == kZeroWidthJoiner || code == kEmojiPresentation || code == kKeycap ||
               IsEmojiModifier(code) || IsRegionalIndicator(code);
    });
}

bool HasAll(const FontFace& face, std::u32string_view cluster) {
    return std::ranges::all_of(cluster, [&](char32_t code) { return IsIgnorable(code) || face.Has(code); });
}

}  // namespace

Ref<Font> Font::Decode(const AssetFile& file) {
    const auto addresses = nlohmann::json::parse(file.bytes).at("faces").get<std::vector<std::string>>();
    if (addresses.empty()) {
        throw Error("A font needs a face");
    }
    const auto font = MakeRef<Font>(std::vector{Assets::Load<FontFace>(addresses.front(), file.bundle)});
    font->unloadedFaces.assign(addresses.begin() + 1, addresses.end());
    font->bundle = file.bundle;
    return font;
}

const Ref<Font>& Font::Default() {
    return defaultFont.Get();
}

void Font::SetDefault(Ref<Font> font) {
    defaultFont.Set(std::move(font));
}

void Font::Warm() {
    const Ref<Font>& font = Default();
    const Ref<AssetBundle> home = font ? Assets::OpenBundle(font->bundle) : nullptr;
    if (!home) {
        return;
    }
    // What the shaper and the break rules read at their first text, and the measures of the plain letters,
    // digits and signs of each font's first face, are no part of a window's first open.
    struct Warming {
        std::vector<Ref<FontFace>> firstFaces;
        std::vector<Ref<FontFace>> otherFaces;
        std::vector<std::vector<Glyph>> measured;
    };
    const auto warming = std::make_shared<Warming>();
    for (const AssetFile& file : home->AllFiles()) {
        if (file.extension == kExtensions) {
            if (const Ref<Font> each = home->Load<Font>(file.name)) {
                each->faces.front()->ReadMadeFields();
                each->LoadFallbackFace();
                warming->firstFaces.push_back(each->faces.front());
                warming->otherFaces.insert(warming->otherFaces.end(), each->faces.begin() + 1,
                                           each->faces.end());
            }
        }
    }
    Workers::Run(
        [warming] {
            for (const Ref<FontFace>& face : warming->firstFaces) {
                WarmShaper(*face);
                warming->measured.push_back(face->MeasureAhead(kPlainCharacters));
            }
            for (const Ref<FontFace>& face : warming->otherFaces) {
                WarmShaper(*face);
            }
            TextSegments::WarmRules();
        },
        [warming] {
            for (std::size_t index = 0; index < warming->measured.size(); ++index) {
                warming->firstFaces[index]->KeepMeasured(warming->measured[index]);
            }
        });
}

// Every character of a text asks for its page, so the pages' list is made once, empty.
Font::Font(std::vector<Ref<FontFace>> faces)
    : faces(std::move(faces)), facePages((kLastOfBasicPlane + 1) / kFacePageSize) {}

const Glyph& Font::GlyphOf(char32_t character) {
    const Glyph*& known = glyphs[character];
    if (!known) {
        known = &Search(character);
    }
    return *known;
}

const Glyph& Font::Search(char32_t character) {
    for (std::size_t index = 0; index < faces.size() || LoadNextFace(); ++index) {
        if (faces[index]->Has(character)) {
            return faces[index]->GlyphOf(character);
        }
    }
    return faces.at(0)->GlyphOf(character);
}

// The basic plane holds the letters of every living script, and a page of it costs less than a map's look-up.
FontFace*& Font::KnownFaceOf(char32_t character) {
    if (character > kLastOfBasicPlane) {
        return facesOfCharacters[character];
    }
    std::unique_ptr<FacePage>& page = facePages[character / kFacePageSize];
    if (!page) {
        page = std::make_unique<FacePage>();
    }
    return (*page)[character % kFacePageSize];
}

FontFace& Font::FaceFor(std::u32string_view cluster) {
    if (cluster.size() == 1) {
        FontFace*& known = KnownFaceOf(cluster.front());
        if (!known) {
            known = SearchFace(cluster, false);
        }
        return *known;
    }
    if (FontFace* const common = CommonFaceOf(cluster)) {
        return *common;
    }
    const auto known = facesOfClusters.find(cluster);
    if (known != facesOfClusters.end()) {
        return *known->second;
    }
    if (facesOfClusters.size() >= kMostKnownClusters) {
        facesOfClusters.clear();
    }
    FontFace* found = AsksForEmoji(cluster) ? SearchFace(cluster, true) : nullptr;
    found = found ? found : SearchFace(cluster, false);
    facesOfClusters.emplace(cluster, found);
    return *found;
}

// When every character of a cluster that shaping does not hide is found first in one face, no face before it
// has them all, and that face has: so a letter with its marks needs no look-up of the cluster. Null for an
// emoji, which may want another face, and where the characters' faces differ.
FontFace* Font::CommonFaceOf(std::u32string_view cluster) {
    if (AsksForEmoji(cluster)) {
        return nullptr;
    }
    FontFace* common = nullptr;
    for (const char32_t code : cluster) {
        if (IsIgnorable(code)) {
            continue;
        }
        FontFace*& known = KnownFaceOf(code);
        if (!known) {
            known = SearchFace(std::u32string_view(&code, 1), false);
        }
        if (common && known != common) {
            return nullptr;
        }
        common = known;
    }
    return common;
}

// With `colored`, only coloured faces, and nothing when none has the cluster.
FontFace* Font::SearchFace(std::u32string_view cluster, bool colored) {
    for (std::size_t index = 0; index < faces.size() || LoadNextFace(); ++index) {
        if ((!colored || faces[index]->IsColored()) && HasAll(*faces[index], cluster)) {
            return faces[index].Get();
        }
    }
    return colored ? nullptr : faces.at(0).Get();
}

// The face after the first holds the signs that a Latin face lacks (arrows, bullets, brackets), which windows
// show among their first texts; reading it takes milliseconds. The last face, the emoji's, is the largest and
// the least asked for, and waits for its first character. The fields made for its signs are checked against
// its bytes, a checksum of megabytes, so that is done now too.
void Font::LoadFallbackFace() {
    if (faces.size() == 1 && unloadedFaces.size() > 1 && LoadNextFace()) {
        faces.back()->ReadMadeFields();
    }
}

bool Font::LoadNextFace() {
    while (!unloadedFaces.empty()) {
        const std::string address = unloadedFaces.front();
        unloadedFaces.erase(unloadedFaces.begin());
        if (Guard("Font " + name, [&] { faces.push_back(Assets::Load<FontFace>(address, bundle)); })) {
            return true;
        }
    }
    return false;
}

float Font::BaselineDrop() const {
    return faces.at(0)->CapitalHeight() / 2;
}

}  // namespace wm
