#include "engine/gui/text/glyph_sheet.h"

#include <GLES3/gl3.h>

#include <cstdlib>
#include <memory>
#include <span>

namespace wm {

void GlyphSheet::Place(const Glyph& glyph) {
    static auto& newestFields = *new Ref<GlyphSheet>(MakeRef<GlyphSheet>(false));
    static auto& newestColors = *new Ref<GlyphSheet>(MakeRef<GlyphSheet>(true));
    Ref<GlyphSheet>& newest = glyph.colored ? newestColors : newestFields;
    if (!glyph.sheet && !newest->TryAdd(glyph)) {
        newest = MakeRef<GlyphSheet>(glyph.colored);
        newest->TryAdd(glyph);
    }
}

GlyphSheet::GlyphSheet(bool colored) : colored(colored) {
    width = kSide;
    height = kSide;
    mipLevels = 0;
}

bool GlyphSheet::TryAdd(const Glyph& glyph) {
    if (cursor.x + glyph.size.x > kSide) {
        cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    }
    if (cursor.y + glyph.size.y > kSide) {
        return false;
    }
    glyph.sheet = RefOf(this);
    glyph.uv = {Vec2(cursor) / Size(), Vec2(cursor + glyph.size) / Size()};
    waiting.push_back({glyph.face, &glyph, cursor});
    cursor.x += glyph.size.x;
    rowHeight = std::max(rowHeight, glyph.size.y);
    return true;
}

// Coloured glyphs are premultiplied already, as the GUI asks of every texture.
void GlyphSheet::Bind(int unit, Alpha) {
    const GLint format = colored ? GL_RGBA8 : GL_R8;
    const GLenum channels = colored ? GL_RGBA : GL_RED;
    const bool isNew = BindName(unit, object);
    // A field's rows are as long as the glyph is wide. Set only for an upload: the sheet is bound at every
    // batch that draws text.
    if (isNew || !waiting.empty()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    }
    if (isNew) {
        // The room between glyphs must read as zero. A block this large comes zeroed from the system, so
        // asking for it zeroed writes none of its megabytes, which clearing a vector would.
        const std::unique_ptr<void, decltype(&std::free)> zeros(
            std::calloc(std::size_t{kSide} * kSide, BytesPerTexel()), &std::free);
        if (!zeros) {
            throw std::bad_alloc();
        }
        glTexImage2D(GL_TEXTURE_2D, 0, format, kSide, kSide, 0, channels, GL_UNSIGNED_BYTE, zeros.get());
    }
    for (const auto& [face, glyph, corner] : waiting) {
        if (face) {
            // A field made ahead goes to the driver from where it lies.
            std::span<const std::uint8_t> source = face->MadeField(*glyph);
            if (source.empty()) {
                texels.assign(static_cast<std::size_t>(glyph->size.x) * glyph->size.y * BytesPerTexel(), 0);
                face->Rasterise(*glyph, texels);
                source = texels;
            }
            glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, glyph->size.x, glyph->size.y, channels,
                            GL_UNSIGNED_BYTE, source.data());
        }
    }
    waiting.clear();
}

}  // namespace wm
