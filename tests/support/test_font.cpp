/*
 * Builds a font from two typefaces at fixed system paths, and tells whether the default font's
 * bundle is among the packed content.
 */
#include "support/test_font.h"

#include <filesystem>

#include "engine/base/format.h"
#include "engine/gui/text/font_face.h"
#include "engine/io/files.h"

namespace wm::test {

Ref<Font> TestFont() {
    const std::filesystem::path folder = "/usr/share/fonts/truetype";
    return MakeRef<Font>(std::vector{MakeRef<FontFace>(Files::Read(folder / "quicksand/Quicksand-Bold.ttf")),
                                     MakeRef<FontFace>(Files::Read(folder / "wqy/wqy-microhei.ttc"))});
}

bool DefaultFontIsPacked() {
    // The bundle is the part of the address before the colon, or the whole address when it has
    // none.
    const std::string_view bundle = Font::kDefaultAddress.substr(0, Font::kDefaultAddress.find(':'));
    return std::filesystem::exists(Format("{0}/bundles/{1}.bundle", WM_CONTENT_DIR, bundle));
}

}  // namespace wm::test
