#pragma once

#include <vector>

#include "engine/base/handle.h"
#include "engine/gui/text/font_face.h"
#include "engine/render/texture.h"

namespace wm {

/// A texture that the glyphs of all fonts share, their fields in one kind and coloured glyphs in another.
/// They get their room when first shown, but are rasterised only when the sheet is bound, so a frame that is
/// not drawn never pays for them.
class GlyphSheet : public Texture {
public:
    static constexpr int kSide = 2048;

    /// Gives the glyph its sheet and its place there, unless it has them.
    static void Place(const Glyph& glyph);

    explicit GlyphSheet(bool colored);

    void Bind(int unit, Alpha alpha) override;

private:
    struct Waiting {
        Handle<FontFace> face;
        const Glyph* glyph;
        glm::ivec2 corner;
    };

    bool TryAdd(const Glyph& glyph);

    int BytesPerTexel() const { return colored ? 4 : 1; }

    bool colored;
    std::vector<Waiting> waiting;
    /// Kept between binds: asking for it afresh at each moved the heap's end up and down.
    std::vector<std::uint8_t> texels;
    glm::ivec2 cursor{0};
    int rowHeight = 0;
    GlName object{GlName::Kind::Texture};
};

}  // namespace wm
