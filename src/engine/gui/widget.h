#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/gui/geometry.h"
#include "engine/gui/gui_element.h"
#include "engine/scene/node.h"

namespace wm {

class Panel;

enum class Pivot : int { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) for the bottom left to (1, 1) for the top right.
Vec2 PivotOffset(Pivot pivot);

/// A rectangle of the GUI, and the base of all that is drawn; by itself it shows nothing. Everything here
/// works while the node is inactive. Fields: size, width, height, pivot, depth, color, alpha.
class Widget : public GuiElement {
public:
    WM_COMPONENT_KIND(Widget, GuiElement, kWidget);

    /// A side that was never set follows the content: a sprite's picture, a label's text.
    static constexpr float kAutomatic = -1;

    /// What is fainter than this is neither drawn nor touched.
    static constexpr float kFaintestAlpha = 0.002F;

    virtual Vec2 Size() const;
    int Width() const;
    int Height() const;
    void SetSize(Vec2 value);
    void SetWidth(float value);
    void SetHeight(float value);

    /// Gives the widget the size of its content.
    void SetNaturalSize();

    /// The point of the rectangle that lies at the node's position.
    Pivot GetPivot() const { return pivot; }
    void SetPivot(Pivot value);

    /// Within a panel, greater depths draw later and equal ones in tree order. A depth counts from that of
    /// the widget above, so raising a button raises its caption too.
    int Depth() const { return depth; }
    void SetDepth(int value);

    /// The depth with those of the widgets above it in its panel.
    int DepthInPanel() const;

    Color GetColor() const { return color; }
    void SetColor(Color value);

    /// The colour's alpha. It fades the widgets below this one too.
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = Clamp01(value); }

    /// With the alpha of every widget and panel above.
    float FinalAlpha() const;

    Rect LocalRect() const;
    Rect WorldRect() const;

    /// The nearest panel on this node or above it.
    Handle<Panel> GetPanel() const;

    /// What the screen and the panels above leave of `WorldRect`.
    Rect VisibleRect() const;

    /// Active, enabled, under a root, not faded out, and at least partly within the screen and its clipping.
    bool IsVisible() const;

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

protected:
    /// Adds what the widget shows, in its own space. The batch multiplies in the alpha, so use `Tint`.
    virtual void Fill(Geometry&) const {}

    virtual Vec2 NaturalSize() const { return {}; }

    /// How far beyond its rectangle what `Fill` adds may reach, when that is known without filling: a
    /// widget wholly outside its clip is then neither prepared nor filled until it comes in.
    virtual std::optional<Vec2> FillReach() const { return std::nullopt; }

    /// Has `Fill` called again before the next picture.
    void MarkChanged() const {
        MarkRefill();
        if (node) {
            node->NoteChanged();
        }
    }

    /// The same for a change that leaves the rectangle and how far the widget fills as they were.
    void MarkRefill() const {
        changed = true;
        ++marks;
    }

    /// Whether the rectangle changes only where the widget is marked changed, and so a widget found wholly
    /// outside its clip stays there until it is marked, moved or the clip changes.
    virtual bool KeepsItsRect() const { return size.x >= 0 && size.y >= 0; }

    /// Once a frame while the widget is shown, before it is asked whether it has changed.
    virtual void Prepare() const {}

    /// The colour, opaque.
    Color Tint() const { return {color.r, color.g, color.b, 1}; }

    /// The size as it was set, perhaps with automatic sides.
    Vec2 AskedSize() const { return size; }

    /// At most how many quads the next fill adds, as far as is known without filling. The batch makes room
    /// for them when it finds the widget outside its clip, so that the frame in which it comes into view
    /// allocates nothing, while a dormant row's widgets, which the batch never meets, take no room.
    virtual std::size_t QuadsAhead() const { return 0; }

private:
    friend class ContentMeasure;
    friend class GuiBatch;

    void Resize(Vec2 value);

    /// Fills the geometry again if it has changed.
    void RefreshGeometry();

    Vec2 size{kAutomatic};
    Pivot pivot = Pivot::Center;
    int depth = 0;
    Color color;

    mutable bool changed = true;
    /// Counts the marks, which a look that found the widget outside its clip keeps.
    mutable std::uint32_t marks = 0;
    mutable Geometry geometry;
    Rect geometryBounds;

    /// No two fills share one, even of different widgets.
    std::uint64_t geometryVersion = 0;
};

/// The rectangle around the enabled widgets on and below `content`, in the space of `relativeTo`. Nodes that
/// are switched off below `content` do not count, and a clipping panel below it counts as its clip rectangle.
std::optional<Rect> WidgetBounds(const Node& content, const Node& relativeTo);

}  // namespace wm
