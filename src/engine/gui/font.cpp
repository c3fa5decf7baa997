#include "engine/gui/font.h"

#include <nlohmann/json.hpp>

#include "engine/gui/default_asset.h"
#include "engine/gui/text/font_face.h"

namespace wm {
namespace {

DefaultAsset<Font> defaultFont;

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

Font::Font(std::vector<Ref<FontFace>> faces) : faces(std::move(faces)) {}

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
