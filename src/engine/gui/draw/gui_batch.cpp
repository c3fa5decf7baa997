#include "engine/gui/draw/gui_batch.h"

#include <bit>

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <limits>

#include "engine/gui/draw/opaque_centre.h"
#include "engine/gui/label.h"
#include "engine/gui/local_space.h"
#include "engine/gui/ui_root.h"
#include "engine/gui/widget.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace wm {
namespace {

constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 2, 3, 0};

// A software driver samples every texture of a draw call for each pixel, so a quad this large a part of the
// screen is drawn with its own texture alone: a window's background then costs one sample a pixel, not two.
constexpr float kLargePartOfScreen = 0.25F;

// Pixels between a hidden place's edge and those left undrawn: the halved copies of a picture drawn smaller
// blend texels from a pixel further.
constexpr float kHiddenMargin = 2;

// A sliced picture's quads run by rows, its centre in the middle.
constexpr std::size_t kSlices = 9;
constexpr std::size_t kCentreSlice = 4;

// The most blocks that a block holds before they are put into shares.
constexpr std::size_t kMostInBlock = 16;

// Frames that the order of a panel's widgets must stand before they are put into blocks.
constexpr int kFramesBeforePlan = 4;

// How many of the innermost open blocks a plan compares a widget's nodes with, before it walks to the panel.
constexpr std::size_t kLooksUp = 4;

// How many widgets' rectangles drawn after an earlier call a quad is compared with before it takes a later
// one.
constexpr std::size_t kMostCoversLookedAt = 64;

// How much u and v change along x, then along y; infinite for a quad with no area.
Vec4 UvChange(std::span<const GuiVertex, 4> corners) {
    const glm::mat2 sides(corners[1].position - corners[0].position,
                          corners[3].position - corners[0].position);
    const float area = glm::determinant(sides);
    if (area == 0) {
        return Vec4(std::numeric_limits<float>::infinity());
    }
    const glm::mat2 change =
        glm::mat2(corners[1].uv - corners[0].uv, corners[3].uv - corners[0].uv) * glm::inverse(sides);
    return glm::abs(Vec4(change[0], change[1]));
}

float LargeArea() {
    const Vec2 screen = GuiSpace::ScreenRect().Size();
    return screen.x * screen.y * kLargePartOfScreen;
}

// A widget's alpha multiplies its colours' alphas only.
Vec4 Faded(const Color& color, float alpha) {
    return color.ToVec4() * Vec4(1, 1, 1, alpha);
}

// A one-line label that follows its text stands within its most size, told without a layout: the rows of a
// list beyond the clip then lay their headers out only when they come in.
Rect ClipTestRect(const Widget& widget, bool keepsItsRect) {
    if (keepsItsRect) {
        return widget.LocalRect();
    }
    if (const auto* label = dynamic_cast<const Label*>(&widget)) {
        if (const std::optional<Vec2> most = label->MostSize()) {
            const Vec2 low = -PivotOffset(widget.GetPivot()) * *most;
            return {low, low + *most};
        }
    }
    return widget.LocalRect();
}

bool IsLarge(const std::array<Vec2, 4>& corners, float largeArea) {
    const Vec2 across = corners[1] - corners[0];
    const Vec2 down = corners[3] - corners[0];
    return std::abs(across.x * down.y - across.y * down.x) > largeArea;
}

}  // namespace

void GuiBatch::Update(const GuiOrder& order, Slots slots) {
    bool changed = items.size() != slots.size();
    items.resize(slots.size());
    // Room for every widget drawn, so that one coming into sight takes none in its frame.
    drawn.reserve(slots.size());
    const GuiLayer& layer = order.LayerOf(slots.front());
    const Rect& layerClip = layer.clip;
    const bool sameClip = std::exchange(clip, layerClip) == layerClip;
    // A panel whose members the order kept has the same widgets in the same slots, so its blocks still hold:
    // a long list opened again is walked by them from its first frame.
    if (std::exchange(plannedContents, layer.contents) != layer.contents || changed) {
        blocks.clear();
        framesInOrder = 0;
    }
    // A window that has just opened is looked at whole for its first frames, as on the first after a plan:
    // planning then would only make the opening longer.
    if (blocks.empty() && ++framesInOrder > kFramesBeforePlan) {
        Plan(slots, *layer.panel->GetNode());
    }
    drawn.clear();
    if (blocks.empty()) {
        for (std::size_t index = 0; index < slots.size(); ++index) {
            changed |= Refresh(items[index], order, slots[index], layerClip, sameClip);
            if (items[index].alpha > 0) {
                drawn.push_back(static_cast<std::uint32_t>(index));
            }
        }
    } else {
        changed |= Walk(0, order, slots, layerClip, sameClip);
    }
    // What the walk read is told apart from what changes after it.
    Node::SealChanges();
    if (changed) {
        Rebuild();
    }
    // What it is to draw stays in the driver's budget; what it stops listing makes room first.
    for (const Segment& segment : segments) {
        for (int unit = 0; unit < segment.textureCount; ++unit) {
            segment.textures[unit]->NoteListed();
        }
    }
}

// The blocks follow the tree from the panel's node down to each widget's, in the order of the slots; a node
// whose widgets come in several runs, as depths can leave them, has a block for each.
void GuiBatch::Plan(Slots slots, const Node& panelNode) {
    planned.clear();
    open.clear();
    const int count = static_cast<int>(slots.size());
    planned.push_back({.node = &panelNode, .first = 0, .last = count});
    open.push_back(0);
    for (int slot = 0; slot < count; ++slot) {
        // Up from the widget to the nearest node still open, which the last few usually hold.
        path.clear();
        std::optional<std::size_t> kept;
        const Node* at = slots[static_cast<std::size_t>(slot)].element->node;
        for (; at && at != &panelNode && !kept; at = at->ParentNode()) {
            for (std::size_t depth = open.size() - 1; depth > 0 && depth + kLooksUp >= open.size(); --depth) {
                if (planned[static_cast<std::size_t>(open[depth])].node == at) {
                    kept = depth;
                    break;
                }
            }
            if (!kept) {
                path.push_back(at);
            }
        }
        if (!at) {
            path.clear();
        }
        std::ranges::reverse(path);
        std::size_t same = kept.value_or(0);
        if (!kept) {
            while (same + 1 < open.size() && same < path.size() &&
                   planned[static_cast<std::size_t>(open[same + 1])].node == path[same]) {
                ++same;
            }
        }
        for (; open.size() > same + 1; open.pop_back()) {
            Block& closed = planned[static_cast<std::size_t>(open.back())];
            closed.last = slot;
            closed.end = static_cast<int>(planned.size());
        }
        for (std::size_t step = kept ? 0 : same; step < path.size(); ++step) {
            open.push_back(static_cast<int>(planned.size()));
            planned.push_back({.node = path[step], .first = slot, .last = count});
        }
    }
    for (const int index : open) {
        planned[static_cast<std::size_t>(index)].end = static_cast<int>(planned.size());
    }
    blocks.clear();
    children.clear();
    Emit(0);
}

// A widget's own node with nothing below it is walked with its parent's block: its bounds would tell no
// more than the widget's own look at the clip, at the cost of a block for each widget of a list's rows.
bool GuiBatch::IsLeaf(int index) const {
    const Block& block = planned[static_cast<std::size_t>(index)];
    return block.last - block.first == 1 && block.end == index + 1;
}

// Copies a planned block with those within it, putting the children of a node that has many into shares, so
// that a walk passes over a long list's rows out of view a share at a time.
int GuiBatch::Emit(int index) {
    const Block& block = planned[static_cast<std::size_t>(index)];
    const auto at = blocks.size();
    blocks.push_back(block);
    const std::size_t from = children.size();
    for (int child = index + 1; child < block.end; child = planned[static_cast<std::size_t>(child)].end) {
        if (!IsLeaf(child)) {
            children.push_back(child);
        }
    }
    EmitShares(from, children.size(), *block.node);
    children.resize(from);
    blocks[at].end = static_cast<int>(blocks.size());
    return static_cast<int>(at);
}

void GuiBatch::EmitShares(std::size_t from, std::size_t to, const Node& owner) {
    if (to - from <= kMostInBlock) {
        for (std::size_t child = from; child < to; ++child) {
            Emit(children[child]);
        }
        return;
    }
    const std::size_t each = (to - from + kMostInBlock - 1) / kMostInBlock;
    for (std::size_t start = from; start < to; start += each) {
        const std::size_t stop = std::min(start + each, to);
        const auto at = blocks.size();
        blocks.push_back({.node = &owner,
                          .first = planned[static_cast<std::size_t>(children[start])].first,
                          .last = planned[static_cast<std::size_t>(children[stop - 1])].last,
                          .share = true});
        EmitShares(start, stop, owner);
        blocks[at].end = static_cast<int>(blocks.size());
    }
}

// A block is measured once nothing below its node changed since the last walk, so that a list whose rows all
// move, as a window's opening does, pays for no measure; its widgets are looked at only while it may reach
// into the clip.
bool GuiBatch::Walk(std::size_t index, const GuiOrder& order, Slots slots, const Rect& clip, bool sameClip) {
    Block& block = blocks[index];
    const std::uint32_t stamp = block.node->ChangeStamp();
    const bool same = stamp == block.stamp;
    if (same && block.measured && block.fixed &&
        !Overlap(TransformRect(block.node->LocalToWorld(), block.bounds), clip)) {
        return !std::exchange(block.hidden, true) && Hide(block);
    }
    block.hidden = false;
    const bool measure = same && !block.measured;
    bool changed = false;
    bool complete = true;
    bool fixed = true;
    std::optional<Rect> bounds;
    const auto add = [&](const Rect& rect) { bounds = bounds ? Union(*bounds, rect) : rect; };
    auto inner = static_cast<int>(index) + 1;
    for (int slot = block.first; slot < block.last;) {
        if (inner < block.end && blocks[static_cast<std::size_t>(inner)].first == slot) {
            changed |= Walk(static_cast<std::size_t>(inner), order, slots, clip, sameClip);
            const Block& within = blocks[static_cast<std::size_t>(inner)];
            if (measure) {
                complete &= within.measured;
                fixed &= within.fixed;
                add(within.share ? within.bounds : TransformRect(LocalMatrix(*within.node), within.bounds));
            }
            slot = within.last;
            inner = within.end;
            continue;
        }
        const auto at = static_cast<std::size_t>(slot++);
        Item& item = items[at];
        changed |= Refresh(item, order, slots[at], clip, sameClip);
        if (item.alpha > 0) {
            drawn.push_back(static_cast<std::uint32_t>(at));
        }
        if (measure) {
            const Widget& widget = *slots[at].element;
            const std::optional<Vec2> reach = widget.FillReach();
            const bool own = widget.node == block.node;
            fixed &= reach && widget.KeepsItsRect() && (own || widget.node->ParentNode() == block.node);
            if (reach) {
                const Rect local = widget.LocalRect();
                const Rect reached{local.min - *reach, local.max + *reach};
                add(own ? reached : TransformRect(LocalMatrix(*widget.node), reached));
            }
        }
    }
    // Rectangles are read after their widgets were prepared, which may lay a text out and so change the
    // stamp.
    const std::uint32_t after = block.node->ChangeStamp();
    if (measure && complete) {
        block.bounds = bounds.value_or(Rect{});
        block.fixed = fixed && bounds;
        block.measured = true;
    } else if (!same || after != stamp) {
        block.measured = false;
    }
    block.stamp = after;
    return changed;
}

// Its widgets are looked at afresh when it comes back.
bool GuiBatch::Hide(const Block& block) {
    bool shown = false;
    for (auto at = static_cast<std::size_t>(block.first); at < static_cast<std::size_t>(block.last); ++at) {
        shown |= std::exchange(items[at].alpha, 0.0F) != 0;
        items[at].outside = false;
        items[at].inside = false;
    }
    return shown;
}

bool GuiBatch::Refresh(Item& item, const GuiOrder& order, const GuiSlot<Widget>& slot, const Rect& clip,
                       bool sameClip) {
    Widget& widget = *slot.element;
    const bool same = std::exchange(item.widget, &widget) == &widget;
    const bool placedAsBefore = same && sameClip && item.placedMarks == widget.marks &&
                                item.placedTransform == widget.node->TransformVersion();
    // One whose quads would lie wholly outside the clip, as most rows of a long list do, is neither prepared
    // nor filled until it comes in, and then as it stands.
    if (placedAsBefore && item.outside) {
        return false;
    }
    if (!placedAsBefore || !item.inside) {
        const bool outside = IsOutside(widget, clip);
        // Only a widget that keeps its rectangle stays on its side of the clip until marked or moved.
        const bool kept = widget.KeepsItsRect();
        item.outside = outside && kept;
        item.inside = !outside && kept;
        item.placedMarks = widget.marks;
        item.placedTransform = widget.node->TransformVersion();
        if (outside) {
            // A name over a head off screen, laid out by this test, is filled without allocating once it
            // comes in.
            widget.geometry.reserve(widget.QuadsAhead());
            return std::exchange(item.alpha, 0.0F) != 0;
        }
    }
    Guard("Drawing a widget", [&] { widget.RefreshGeometry(); });
    bool changed = std::exchange(item.geometryVersion, widget.geometryVersion) != widget.geometryVersion;
    const std::uint32_t transformVersion = widget.node->TransformVersion();
    changed |= std::exchange(item.transformVersion, transformVersion) != transformVersion;
    if (changed) {
        item.worldBounds = TransformRect(widget.node->LocalToWorld(), widget.geometryBounds);
    }
    const float alpha = order.AlphaOf(slot);
    const float drawnAlpha = alpha >= Widget::kFaintestAlpha && Overlap(item.worldBounds, clip) ? alpha : 0;
    return std::exchange(item.alpha, drawnAlpha) != drawnAlpha || (changed && drawnAlpha > 0);
}

bool GuiBatch::IsOutside(const Widget& widget, const Rect& clip) {
    const std::optional<Vec2> reach = widget.FillReach();
    if (!reach) {
        return false;
    }
    const Rect local = ClipTestRect(widget, widget.KeepsItsRect());
    return !Overlap(TransformRect(widget.node->LocalToWorld(), {local.min - *reach, local.max + *reach}),
                    clip);
}

void GuiBatch::Rebuild() {
    const float largeArea = LargeArea();
    if (Refade(largeArea)) {
        uploaded = false;
        picturesCame = false;
        ++Renderer::Stats().vertexRebuilds;
        return;
    }
    vertices.clear();
    indices.clear();
    segments.clear();
    covers.clear();
    quadCalls.clear();
    // Growing step by step would copy a new window's vertices several times.
    std::size_t quadCount = 0;
    for (const std::uint32_t index : drawn) {
        quadCount += items[index].widget->geometry.size();
    }
    vertices.reserve(std::bit_ceil(quadCount) * std::tuple_size_v<decltype(Quad::positions)>);
    indices.reserve(std::bit_ceil(quadCount) * std::size(kQuadIndices));
    quadCalls.reserve(std::bit_ceil(quadCount));
    quadPlans.reserve(std::bit_ceil(quadCount));
    covers.reserve(std::bit_ceil(quadCount));
    NoteProgramsByTurn(largeArea);
    for (const std::uint32_t index : drawn) {
        if (const Item& item = items[index]; item.alpha > 0) {
            const std::size_t firstCall = AddWidget(*item.widget, item.alpha);
            if (const std::optional<Rect> hidden = HiddenBy(*item.widget, item.alpha)) {
                // Its quads may have joined an earlier call, which must then draw whole.
                NoteHidden(*hidden, firstCall);
            }
        }
    }
    ArrangeIndices();
    NoteBuilt(largeArea);
    uploaded = false;
    picturesCame = false;
    ++Renderer::Stats().vertexRebuilds;
}

// The same widgets drawn from the same quads keep their calls: only an alpha that crosses one may change
// what an opaque centre hides.
bool GuiBatch::Refade(float largeArea) {
    if (built.size() != drawn.size() || largeArea != builtLargeArea) {
        return false;
    }
    for (std::size_t at = 0; at < drawn.size(); ++at) {
        const Item& item = items[drawn[at]];
        const Built& was = built[at];
        if (item.widget != was.widget || item.geometryVersion != was.geometryVersion ||
            item.transformVersion != was.transformVersion ||
            ((item.alpha >= 1) != (was.alpha >= 1) && HiddenBy(*item.widget, 1))) {
            return false;
        }
    }
    auto vertex = vertices.begin();
    for (std::size_t at = 0; at < drawn.size(); ++at) {
        const Item& item = items[drawn[at]];
        const bool faded = std::exchange(built[at].alpha, item.alpha) != item.alpha;
        for (const Quad& quad : item.widget->geometry) {
            for (const Color& color : quad.colors) {
                if (faded) {
                    vertex->color = Faded(color, item.alpha);
                }
                ++vertex;
            }
        }
    }
    return true;
}

void GuiBatch::NoteBuilt(float largeArea) {
    built.clear();
    // As much room as the drawn list's, so that a widget coming into sight takes none in its frame.
    built.reserve(drawn.capacity());
    for (const std::uint32_t index : drawn) {
        const Item& item = items[index];
        built.push_back({item.widget, item.geometryVersion, item.transformVersion, item.alpha});
    }
    builtLargeArea = largeArea;
}

// A widget's quads keep their order: each joins its call or a later one, since a call drawn before holds none
// of the widget's rectangle after it.
std::size_t GuiBatch::AddWidget(const Widget& widget, float alpha) {
    const std::size_t firstQuad = quadCalls.size();
    if (widget.geometry.empty()) {
        return segments.size();
    }
    const Vec2 start = quadPlans[firstQuad].corners[0];
    Rect reach{start, start};
    for (std::size_t index = 0; index < widget.geometry.size(); ++index) {
        for (const Vec2 corner : quadPlans[firstQuad + index].corners) {
            reach.min = glm::min(reach.min, corner);
            reach.max = glm::max(reach.max, corner);
        }
    }
    std::optional<std::size_t> firstCall;
    const Texture* lastTexture = nullptr;
    int lastProgram = 0;
    std::pair<std::size_t, std::uint8_t> last;
    for (std::size_t index = 0; index < widget.geometry.size(); ++index) {
        const Quad& quad = widget.geometry[index];
        const Ref<Texture>& texture = quad.texture ? quad.texture : Texture::White();
        const std::size_t quadIndex = firstQuad + index;
        const QuadPlan& plan = quadPlans[quadIndex];
        const bool isLarge = plan.isLarge;
        const int program = plan.program;
        // The call of the quad before still binds its texture, and nothing was drawn after it since.
        if (texture.Get() != lastTexture || program != lastProgram || isLarge) {
            last = CallFor(texture, isLarge, program, reach);
            lastTexture = texture.Get();
            lastProgram = program;
            AddCover(last.first, reach, widget);
        }
        Add(quad, quadIndex, alpha, last.first, last.second);
        firstCall = firstCall.value_or(last.first);
    }
    return firstCall.value_or(segments.size());
}

// The software driver's two programs may round a pixel differently, so each quad is drawn by the one that
// drew it when calls took only the quads that came one after another: that order is played through first.
void GuiBatch::NoteProgramsByTurn(float largeArea) {
    quadPlans.clear();
    struct Turn {
        std::array<const Texture*, GuiShader::kMostTextures> textures{};
        int textureCount = 0;
        bool isLarge = false;
        std::size_t firstQuad = 0;
    };
    std::optional<Turn> turn;
    const auto close = [&] {
        for (auto plan = quadPlans.begin() + static_cast<std::ptrdiff_t>(turn->firstQuad);
             plan != quadPlans.end(); ++plan) {
            plan->program = static_cast<std::uint8_t>(turn->textureCount);
        }
    };
    const Texture* white = Texture::White().Get();
    for (const std::uint32_t index : drawn) {
        const Item& item = items[index];
        if (item.alpha <= 0) {
            continue;
        }
        const Mat4& transform = item.widget->node->LocalToWorld();
        for (const Quad& quad : item.widget->geometry) {
            QuadPlan plan;
            for (std::size_t corner = 0; corner < plan.corners.size(); ++corner) {
                plan.corners[corner] = TransformPoint(transform, quad.positions[corner]);
            }
            const Texture* texture = quad.texture ? quad.texture.Get() : white;
            const bool isLarge = IsLarge(plan.corners, largeArea);
            plan.isLarge = isLarge;
            const auto bound =
                turn ? std::span(turn->textures).first(turn->textureCount) : std::span<const Texture*>();
            const bool joins = turn && std::ranges::find(bound, texture) != bound.end() &&
                               (!isLarge || turn->textureCount == 1);
            if (joins) {
                turn->isLarge |= isLarge;
            } else {
                if (!turn || turn->textureCount == GuiShader::kMostTextures || turn->isLarge || isLarge) {
                    if (turn) {
                        close();
                    }
                    turn = Turn{.isLarge = isLarge, .firstQuad = quadPlans.size()};
                }
                turn->textures[turn->textureCount++] = texture;
            }
            quadPlans.push_back(plan);
        }
    }
    if (turn) {
        close();
    }
}

void GuiBatch::Add(const Quad& quad, std::size_t quadIndex, float alpha, std::size_t call,
                   std::uint8_t slot) {
    const std::array<Vec2, 4>& corners = quadPlans[quadIndex].corners;
    Segment& segment = segments[call];
    segment.indexCount += kQuadIndices.size();
    quadCalls.push_back(static_cast<std::uint32_t>(call));
    const std::uint8_t dilation = GuiShader::EncodeDilation(quad.dilation);
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        vertices.push_back({corners[corner], quad.uvs[corner], Faded(quad.colors[corner], alpha), slot,
                            quad.shading, dilation});
    }
}

// A quad may join an earlier call that binds its texture when nothing drawn after that call reaches into its
// widget's rectangle: where nothing overlaps, the order of drawing leaves the same pixels, and a long list's
// cells then share the calls of the first instead of taking one or two each. A large call is joined only
// while it is the last, as it may draw around a place hidden after it.
std::pair<std::size_t, std::uint8_t> GuiBatch::CallFor(const Ref<Texture>& texture, bool isLarge, int program,
                                                       const Rect& reach) {
    std::size_t looked = 0;
    for (std::size_t call = segments.size(); !isLarge && call-- > 0;) {
        const Segment& segment = segments[call];
        const auto bound = std::span(segment.textures).first(segment.textureCount);
        const auto found = std::ranges::find(bound, texture);
        if (found != bound.end() && segment.program == program &&
            (!segment.isLarge || call + 1 == segments.size())) {
            return {call, static_cast<std::uint8_t>(found - bound.begin())};
        }
        if (DrawnOver(segment, reach, looked)) {
            break;
        }
    }
    const std::uint8_t slot = SlotFor(texture, isLarge, program);
    return {segments.size() - 1, slot};
}

// Past a bound on the rectangles looked at, as if one overlapped: a crowded panel then costs at most a call
// more, not a look at every widget drawn before.
bool GuiBatch::DrawnOver(const Segment& segment, const Rect& reach, std::size_t& looked) const {
    if (!Overlap(segment.spread, reach)) {
        return false;
    }
    for (int cover = segment.lastCover; cover >= 0;
         cover = covers[static_cast<std::size_t>(cover)].previous) {
        if (++looked > kMostCoversLookedAt || Overlap(covers[static_cast<std::size_t>(cover)].rect, reach)) {
            return true;
        }
    }
    return false;
}

void GuiBatch::AddCover(std::size_t call, const Rect& reach, const Widget& widget) {
    Segment& segment = segments[call];
    if (segment.lastCover >= 0 && covers[static_cast<std::size_t>(segment.lastCover)].widget == &widget) {
        return;
    }
    segment.spread = segment.lastCover >= 0 ? Union(segment.spread, reach) : reach;
    covers.push_back({reach, &widget, segment.lastCover});
    segment.lastCover = static_cast<int>(covers.size()) - 1;
}

// A large quad joins only a call that binds its texture alone, and keeps that call to it.
std::uint8_t GuiBatch::SlotFor(const Ref<Texture>& texture, bool isLarge, int program) {
    if (!segments.empty() && segments.back().program == program) {
        Segment& last = segments.back();
        const auto bound = std::span(last.textures).first(last.textureCount);
        const auto found = std::ranges::find(bound, texture);
        if (found != bound.end() && (!isLarge || last.textureCount == 1)) {
            last.isLarge |= isLarge;
            return static_cast<std::uint8_t>(found - bound.begin());
        }
    }
    if (segments.empty() || segments.back().textureCount == segments.back().program ||
        segments.back().program != program || segments.back().isLarge || isLarge) {
        segments.push_back({.isLarge = isLarge, .program = program});
    }
    Segment& last = segments.back();
    last.textures[last.textureCount] = texture;
    return static_cast<std::uint8_t>(last.textureCount++);
}

// Each call's quads follow one another in the indices, in the order they were added. Only a large call reads
// how its texture's coordinates change.
void GuiBatch::ArrangeIndices() {
    int first = 0;
    for (Segment& segment : segments) {
        segment.firstIndex = first;
        first += std::exchange(segment.indexCount, 0);
    }
    indices.resize(static_cast<std::size_t>(first));
    constexpr auto kCorners = static_cast<std::uint32_t>(std::tuple_size_v<decltype(Quad::positions)>);
    for (std::size_t quad = 0; quad < quadCalls.size(); ++quad) {
        Segment& segment = segments[quadCalls[quad]];
        if (segment.isLarge) {
            segment.mostUvChange =
                glm::max(segment.mostUvChange,
                         UvChange(std::span(vertices).subspan(quad * kCorners).first<kCorners>()));
        }
        auto at = static_cast<std::size_t>(segment.firstIndex + segment.indexCount);
        for (const std::uint32_t corner : kQuadIndices) {
            indices[at++] = (static_cast<std::uint32_t>(quad) * kCorners) + corner;
        }
        segment.indexCount += kQuadIndices.size();
    }
}

void GuiBatch::Draw(const GuiLayer& layer) {
    const int awaited = Renderer::Stats().awaitedPictures;
    if (!segments.empty() && !std::exchange(uploaded, true)) {
        buffer.Upload(std::as_bytes(std::span(vertices)), indices);
    }
    for (const Segment& segment : segments) {
        for (int unit = 0; unit < segment.textureCount; ++unit) {
            segment.textures[unit]->Bind(unit, Texture::Alpha::Premultiplied);
        }
        // A unit that the call's program has and none of its quads reads.
        for (int unit = segment.textureCount; unit < segment.program; ++unit) {
            Texture::White()->Bind(unit, Texture::Alpha::Premultiplied);
        }
        GuiShader::Use(segment.program, layer);
        const bool fullSizeOnly = ReadsFullSizeOnly(segment);
        if (fullSizeOnly) {
            GuiShader::ReadFullSizeOnly(0, segment.textures[0]->Wrap());
        }
        if (segment.hidden && picturesCame) {
            DrawAround(segment, layer);
        } else {
            buffer.Draw(segment.firstIndex, segment.indexCount);
        }
        if (fullSizeOnly) {
            GuiShader::ReadFullSizeOnly(0, std::nullopt);
        }
    }
    picturesCame = Renderer::Stats().awaitedPictures == awaited;
}

// Where a widget with an opaque centre hides all beneath it, in the GUI's space.
std::optional<Rect> GuiBatch::HiddenBy(const Widget& widget, float alpha) {
    if (alpha < 1 || widget.geometry.size() != kSlices || !widget.node->Peek<OpaqueCentre>()) {
        return std::nullopt;
    }
    const Quad& centre = widget.geometry[kCentreSlice];
    const Mat4& transform = widget.node->LocalToWorld();
    const bool square = transform[0][1] == 0 && transform[1][0] == 0;
    const bool solid = std::ranges::all_of(centre.colors, [](const Color& color) { return color.a >= 1; });
    if (!square || !solid || !centre.texture || centre.shading == QuadShading::Glyph) {
        return std::nullopt;
    }
    const Vec2 first = TransformPoint(transform, centre.positions[0]);
    Rect hidden{first, first};
    Rect uv{centre.uvs[0], centre.uvs[0]};
    for (std::size_t corner = 0; corner < centre.positions.size(); ++corner) {
        const Vec2 point = TransformPoint(transform, centre.positions[corner]);
        hidden.min = glm::min(hidden.min, point);
        hidden.max = glm::max(hidden.max, point);
        uv.min = glm::min(uv.min, centre.uvs[corner]);
        uv.max = glm::max(uv.max, centre.uvs[corner]);
    }
    // Within half a texel of its edge a stretched centre blends in the border's texels.
    const Vec2 texels = glm::max(uv.Size() * centre.texture->Size(), Vec2(1e-3F));
    const Vec2 halfTexel = hidden.Size() / texels * 0.5F;
    return Rect{hidden.min + halfTexel, hidden.max - halfTexel};
}

void GuiBatch::NoteHidden(const Rect& hidden, std::size_t before) {
    const auto area = [](const Rect& rect) { return rect.Size().x * rect.Size().y; };
    for (std::size_t index = 0; index < before; ++index) {
        Segment& segment = segments[index];
        if (segment.isLarge && (!segment.hidden || area(hidden) > area(*segment.hidden))) {
            segment.hidden = hidden;
        }
    }
}

// Around the whole pixels that lie well inside the hidden place and the clip's fade, in four bands
// of the layer's clip that share their edges, so that each pixel left is drawn once, as it was.
void GuiBatch::DrawAround(const Segment& segment, const GuiLayer& layer) {
    const Rect clip{GuiSpace::ToScreen(layer.clip.min), GuiSpace::ToScreen(layer.clip.max)};
    // The clip's soft edge fades the picture that hides.
    const Vec4 fade = glm::max(layer.softness * GuiSpace::PixelsPerUnit(), Vec4(0.5F)) + 1.0F;
    const Vec2 inLow = glm::max(glm::ceil(GuiSpace::ToScreen(segment.hidden->min) + kHiddenMargin),
                                clip.min + Vec2(fade.x, fade.y));
    const Vec2 inHigh = glm::min(glm::floor(GuiSpace::ToScreen(segment.hidden->max) - kHiddenMargin),
                                 clip.max - Vec2(fade.z, fade.w));
    if (inHigh.x <= inLow.x || inHigh.y <= inLow.y) {
        buffer.Draw(segment.firstIndex, segment.indexCount);
        return;
    }
    const std::array<Rect, 4> bands{{
        {clip.min, {clip.max.x, inLow.y}},
        {{clip.min.x, inHigh.y}, clip.max},
        {{clip.min.x, inLow.y}, {inLow.x, inHigh.y}},
        {{inHigh.x, inLow.y}, {clip.max.x, inHigh.y}},
    }};
    for (const Rect& band : bands) {
        if (band.max.x > band.min.x && band.max.y > band.min.y) {
            Gl::SetScissor(band);
            buffer.Draw(segment.firstIndex, segment.indexCount);
        }
    }
    Gl::SetScissor(clip);
}

// Only a large quad's pixels are worth it, and it keeps to one texture, whose size may come after its quads.
// The most texels a pixel spans, along x or y, is at most each side's change over it, added.
bool GuiBatch::ReadsFullSizeOnly(const Segment& segment) {
    if (!segment.isLarge || segment.textureCount != 1) {
        return false;
    }
    const Vec2 texels = segment.textures[0]->Size() / GuiSpace::PixelsPerUnit();
    const Vec4& change = segment.mostUvChange;
    const float most =
        std::max(change.x * texels.x + change.y * texels.y, change.z * texels.x + change.w * texels.y);
    return most <= GuiShader::MostTexelsAtFullSize();
}

}  // namespace wm
