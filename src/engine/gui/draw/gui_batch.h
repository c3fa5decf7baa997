#pragma once

#include <array>
#include <optional>
#include <span>
#include <utility>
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

        /// Set when a widget that keeps its rectangle was found wholly outside the clip, or reaching into it,
        /// with its marks and transform then: it is looked at again once one of them or the clip changes.
        bool outside = false;
        bool inside = false;
        std::uint32_t placedMarks = 0;
        std::uint32_t placedTransform = 0;
    };

    /// The quads of one draw call. Its textures sit in place, so that a rebuild at rest allocates nothing.
    struct Segment {
        /// Set once every quad has found its call.
        int firstIndex = 0;
        int indexCount = 0;
        int textureCount = 0;
        std::array<Ref<Texture>, GuiShader::kMostTextures> textures;

        /// Holds a quad that covers much of the screen, and so keeps to that quad's one texture.
        bool isLarge = false;

        /// The textures of the program that draws it, which may be more than it binds.
        int program = 0;

        /// For a large one: the most that the texture's coordinates change over a unit of the GUI, of all its
        /// quads: u and v along x, then along y.
        Vec4 mostUvChange{0};

        /// For a large one: where an opaque picture drawn after it hides it, the largest such place.
        std::optional<Rect> hidden;

        /// The last of the widgets' rectangles that it draws in, which chain back; and all of them at once.
        int lastCover = -1;
        Rect spread;
    };

    /// What a drawn widget's vertices were last put together from. While only alphas change, as through a
    /// fade, the calls stay and the vertices take the new alphas in place.
    struct Built {
        const Widget* widget = nullptr;
        std::uint64_t geometryVersion = 0;
        std::uint32_t transformVersion = 0;
        float alpha = 0;
    };

    /// A quad's corners in the GUI's world, the textures of the program that draws it, and whether it
    /// takes a call of its own.
    struct QuadPlan {
        std::array<Vec2, 4> corners;
        std::uint8_t program = 0;
        bool isLarge = false;
    };

    /// Where a widget's quads in one call may draw.
    struct Cover {
        Rect rect;
        const Widget* widget = nullptr;
        /// The call's one before, or -1.
        int previous = -1;
    };

    /// The slots of the widgets on and below one node, or of a share of a node's children, which follow one
    /// another. While nothing below the node changed, its bounds tell without a look at its widgets that they
    /// all lie outside the clip, as most rows of a long list do.
    struct Block {
        const Node* node = nullptr;
        int first = 0;
        int last = 0;
        /// The index after the blocks within this one.
        int end = 0;
        /// A share of the children of `node`, whose space it keeps.
        bool share = false;

        /// Whether `bounds` hold for the node as it stood at `stamp`, the last walk's.
        bool measured = false;
        /// Whether every widget in it keeps its rectangle until marked and knows how far it fills.
        bool fixed = false;
        /// Whether its widgets were last left undrawn at once.
        bool hidden = false;
        std::uint32_t stamp = 0;
        /// Where its widgets may fill, in the space of `node`.
        Rect bounds;
    };

    /// The blocks of these slots, in the order of the slots; the first holds them all.
    void Plan(Slots slots, const Node& panelNode);
    int Emit(int planned);
    /// Whether a planned block holds one widget and no block within.
    bool IsLeaf(int planned) const;
    void EmitShares(std::size_t from, std::size_t to, const Node& owner);
    bool Walk(std::size_t index, const GuiOrder& order, Slots slots, const Rect& clip, bool sameClip);
    bool Hide(const Block& block);

    static bool Refresh(Item& item, const GuiOrder& order, const GuiSlot<Widget>& slot, const Rect& clip,
                        bool sameClip);
    static bool IsOutside(const Widget& widget, const Rect& clip);
    void Rebuild();
    bool Refade(float largeArea);
    void NoteBuilt(float largeArea);
    /// Returns the call of its first quad.
    std::size_t AddWidget(const Widget& widget, float alpha);
    void Add(const Quad& quad, std::size_t quadIndex, float alpha, std::size_t call, std::uint8_t slot);
    /// `largeArea`: the least area of a quad that takes a call of its own, found once for all of them.
    void NoteProgramsByTurn(float largeArea);
    std::pair<std::size_t, std::uint8_t> CallFor(const Ref<Texture>& texture, bool isLarge, int program,
                                                 const Rect& reach);
    bool DrawnOver(const Segment& segment, const Rect& reach, std::size_t& looked) const;
    void AddCover(std::size_t call, const Rect& reach, const Widget& widget);
    std::uint8_t SlotFor(const Ref<Texture>& texture, bool isLarge, int program);
    void ArrangeIndices();
    static bool ReadsFullSizeOnly(const Segment& segment);
    static std::optional<Rect> HiddenBy(const Widget& widget, float alpha);
    void NoteHidden(const Rect& hidden, std::size_t before);
    void DrawAround(const Segment& segment, const GuiLayer& layer);

    std::vector<Item> items;
    std::vector<Block> blocks;
    /// The members of the panel that `blocks` were planned for.
    std::uint32_t plannedContents = 0;
    /// Since the order last changed, while `blocks` are not planned.
    int framesInOrder = 0;
    /// The items drawn, in order.
    std::vector<std::uint32_t> drawn;
    // Kept between plans, so that a sort at rest allocates nothing.
    std::vector<Block> planned;
    std::vector<int> open;
    std::vector<const Node*> path;
    std::vector<int> children;
    /// The clip of the last update.
    Rect clip;
    std::vector<GuiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Segment> segments;
    std::vector<Cover> covers;
    /// The call of each quad, in the order of the vertices.
    std::vector<std::uint32_t> quadCalls;
    std::vector<QuadPlan> quadPlans;
    /// In the order of `drawn`, as the vertices were last put together.
    std::vector<Built> built;
    float builtLargeArea = 0;
    VertexBuffer buffer{sizeof(GuiVertex), GuiVertex::Attributes(), VertexBuffer::Usage::Dynamic};
    bool uploaded = false;

    /// Whether every picture of the last drawing had its pixels: only then is a place hidden by one of them
    /// left undrawn, since a picture on its way is drawn clear.
    bool picturesCame = false;
};

}  // namespace wm
