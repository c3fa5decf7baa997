#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/gui/draw/gui_order.h"
#include "engine/gui/draw/gui_shader.h"

namespace wm {

/// The vertices of widgets that follow one another in one panel, kept for as long as none of them changes.
class GuiBatch {
public:
    using Slots = std::span<const GuiSlot<Widget>>;

    /// Compares the widgets with those of the last frame, and puts the vertices together again if they
    /// differ.
    void Update(const GuiOrder& order, Slots slots);

    void Draw(const GuiLayer& layer);

private:
    /// What a widget's vertices were made from.
    struct Item {
        const Widget* widget = nullptr;
        std::uint64_t geometryVersion = 0;
        std::uint32_t transformVersion = 0;
        Rect worldBounds;

        /// Zero while it is not drawn.
        float alpha = 0;

        /// Set when the widget was found wholly outside the clip, with its marks and transform then: it is
        /// not looked at again until one of them or the clip changes.
        bool outside = false;
        std::uint32_t outsideMarks = 0;
        std::uint32_t outsideTransform = 0;
    };

    /// The quads of one draw call. Its textures sit in place, so that a rebuild at rest allocates nothing.
    struct Segment {
        int firstIndex = 0;
        int indexCount = 0;
        int textureCount = 0;
        std::array<Ref<Texture>, GuiShader::kMostTextures> textures;

        /// Holds a quad that covers much of the screen, and so keeps to that quad's one texture.
        bool isLarge = false;

        /// The most that the texture's coordinates change over a unit of the GUI, of all its quads: u and v
        /// along x, then along y.
        Vec4 mostUvChange{0};

        /// For a large one: where an opaque picture drawn after it hides it, the largest such place.
        std::optional<Rect> hidden;
    };

    static bool Refresh(Item& item, const GuiOrder& order, const GuiSlot<Widget>& slot, const Rect& clip,
                        bool sameClip);
    static bool IsOutside(const Widget& widget, const Rect& clip);
    void Rebuild();
    void Add(const Quad& quad, const Mat4& transform, float alpha);
    std::uint8_t SlotFor(const Ref<Texture>& texture, bool isLarge);
    static bool ReadsFullSizeOnly(const Segment& segment);
    static std::optional<Rect> HiddenBy(const Widget& widget, float alpha);
    std::size_t SegmentOf(std::size_t quad) const;
    void NoteHidden(const Rect& hidden, std::size_t before);
    void DrawAround(const Segment& segment, const GuiLayer& layer);

    std::vector<Item> items;
    /// The clip of the last update.
    Rect clip;
    std::vector<GuiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Segment> segments;
    VertexBuffer buffer{sizeof(GuiVertex), GuiVertex::Attributes(), VertexBuffer::Usage::Dynamic};
    bool uploaded = false;

    /// Whether every picture of the last drawing had its pixels: only then is a place hidden by one of them
    /// left undrawn, since a picture on its way is drawn clear.
    bool picturesCame = false;
};

}  // namespace wm
