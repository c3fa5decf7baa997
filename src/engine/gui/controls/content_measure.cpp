#include "engine/gui/controls/content_measure.h"

#include <algorithm>

#include "engine/gui/label.h"
#include "engine/gui/local_space.h"
#include "engine/gui/panel.h"
#include "engine/gui/widget.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

template <class T>
const T* EnabledOn(const Node& node) {
    const T* component = node.Peek<T>();
    return component && component->Enabled() ? component : nullptr;
}

const Panel* ClippingOn(const Node& node) {
    const Panel* panel = EnabledOn<Panel>(node);
    return panel && panel->Clips() ? panel : nullptr;
}

// Nearly every node of a row only stands somewhere in its parent: its matrix is then its parent's with the
// place added, summed in the product's order so that the result is the same, rather than two products made.
Mat4 ToChild(const Mat4& toParent, const Node& child) {
    if (child.LocalRotation() != Quat() || child.LocalScale() != Vec3(1)) {
        return toParent * LocalMatrix(child);
    }
    const Vec3 at = child.LocalPosition();
    Mat4 toChild = toParent;
    toChild[3] = toParent[0] * at.x + toParent[1] * at.y + toParent[2] * at.z + toParent[3];
    return toChild;
}

// Bounds of bounds are the bounds only where nothing turns.
bool IsSquare(const Mat4& matrix) {
    return matrix[0][1] == 0 && matrix[1][0] == 0;
}

// A long list's rows mostly only move: their bounds then need no matrix of their own.
std::optional<Rect> Placed(const Mat4& toChild, const Node& row, const Rect& own) {
    if (row.LocalRotation() == Quat() && row.LocalScale() == Vec3(1)) {
        const Vec2 at(row.LocalPosition());
        return IsSquare(toChild) ? std::optional(TransformRect(toChild, {own.min + at, own.max + at}))
                                 : std::nullopt;
    }
    const Mat4 toRow = toChild * LocalMatrix(row);
    return IsSquare(toRow) ? std::optional(TransformRect(toRow, own)) : std::nullopt;
}

void Add(std::optional<Rect>& bounds, const Rect& rect) {
    bounds = bounds ? Union(*bounds, rect) : rect;
}

void AddWidget(std::optional<Rect>& bounds, const Widget& widget, const Mat4& toTarget) {
    if (widget.Size() != Vec2(0)) {
        Add(bounds, TransformRect(toTarget, widget.LocalRect()));
    }
}

// A node's own rectangle; false where a clipping panel's rectangle stands for all below it.
bool AddOwn(std::optional<Rect>& bounds, const Node& node, const Mat4& toTarget) {
    if (const Panel* panel = ClippingOn(node)) {
        Add(bounds, TransformRect(toTarget, panel->LocalRect()));
        return false;
    }
    if (const Widget* widget = EnabledOn<Widget>(node)) {
        AddWidget(bounds, *widget, toTarget);
    }
    return true;
}

// As `WidgetBounds` walks, below its top.
void AddAll(std::optional<Rect>& bounds, const Node& node, const Mat4& toTarget) {
    if (!AddOwn(bounds, node, toTarget)) {
        return;
    }
    for (int index = 0; index < node.ChildCount(); ++index) {
        const Node& child = node.ChildAt(index);
        if (child.ActiveSelf()) {
            AddAll(bounds, child, ToChild(toTarget, child));
        }
    }
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

// Its rectangle at any text, where a label can tell it without laying one out.
bool LiesWithin(const Widget& widget, const Mat4& toArea, const Rect& area) {
    const auto* label = dynamic_cast<const Label*>(&widget);
    const std::optional<Vec2> most = label ? label->MostSize() : std::nullopt;
    if (!most) {
        return false;
    }
    const Vec2 low = -PivotOffset(label->GetPivot()) * *most;
    return Encloses(area, TransformRect(toArea, {low, low + *most}));
}

}  // namespace

// A table measures every new row in turn: the thread keeps one row's room, so that the walk of each
// allocates nothing once the room has grown.
std::optional<Rect> ContentMeasure::RowBounds(const Node& row) {
    thread_local Row measured;
    measured.kept.reset();
    measured.loose.clear();
    measured.walked = false;
    Walk(measured, row, Mat4(1));
    // A row that clips or turns is measured as it is drawn.
    if (measured.walked) {
        return WidgetBounds(row, row);
    }
    LeaveOutLabelsWithin(measured);
    std::optional<Rect> bounds = measured.kept;
    for (const Loose& loose : measured.loose) {
        AddWidget(bounds, *loose.widget, loose.toRow);
    }
    return bounds;
}

std::optional<Rect> ContentMeasure::Measure(const Node& content) {
    std::optional<Rect> bounds;
    if (const Widget* widget = EnabledOn<Widget>(content)) {
        AddWidget(bounds, *widget, Mat4(1));
    }
    std::size_t next = 0;
    for (int index = 0; index < content.ChildCount(); ++index) {
        const Node& child = content.ChildAt(index);
        if (!child.ActiveSelf()) {
            continue;
        }
        const Mat4 toChild = LocalMatrix(child);
        if (!AddOwn(bounds, child, toChild)) {
            continue;
        }
        for (int at = 0; at < child.ChildCount(); ++at) {
            const Node& node = child.ChildAt(at);
            if (!node.ActiveSelf()) {
                continue;
            }
            const Mat4 toRow = ToChild(toChild, node);
            if (next == rows.size()) {
                rows.emplace_back();
            }
            Row& row = rows[next++];
            if (row.node != &node || !row.measured || row.stamp != node.ChangeStamp()) {
                MeasureRow(row, node);
            }
            if (row.walked || !IsSquare(toRow)) {
                row.last.reset();
                AddAll(bounds, node, toRow);
                continue;
            }
            std::optional<Rect> own = row.kept;
            for (const Loose& loose : row.loose) {
                AddWidget(own, *loose.widget, loose.toRow);
            }
            row.last = own;
            if (own) {
                Add(bounds, TransformRect(toRow, *own));
            }
        }
    }
    // Stamps read now are told apart from those of changes to come.
    Node::SealChanges();
    return bounds;
}

void ContentMeasure::ForEachRow(Node& content, const RowVisit& visit) const {
    std::size_t next = 0;
    for (int index = 0; index < content.ChildCount(); ++index) {
        auto& child = const_cast<Node&>(content.ChildAt(index));
        if (!child.ActiveSelf() || ClippingOn(child)) {
            continue;
        }
        const Mat4 toChild = LocalMatrix(child);
        for (int at = 0; at < child.ChildCount(); ++at) {
            auto& node = const_cast<Node&>(child.ChildAt(at));
            if (!node.ActiveSelf()) {
                continue;
            }
            const Row* row = next < rows.size() ? &rows[next] : nullptr;
            ++next;
            if (row && row->node == &node && row->last) {
                visit(node, Placed(toChild, node, *row->last));
            } else {
                visit(node, std::nullopt);
            }
        }
    }
}

void ContentMeasure::MeasureRow(Row& row, const Node& node) {
    row.node = &node;
    row.kept.reset();
    row.loose.clear();
    row.walked = false;
    Walk(row, node, Mat4(1));
    LeaveOutLabelsWithin(row);
    // A size asked on the way may have laid a text out, which counts as a change.
    row.stamp = node.ChangeStamp();
    row.measured = true;
}

void ContentMeasure::Walk(Row& row, const Node& node, const Mat4& toRow) {
    if (ClippingOn(node)) {
        row.walked = true;
        return;
    }
    if (const Widget* widget = EnabledOn<Widget>(node)) {
        row.walked |= !IsSquare(toRow);
        if (widget->KeepsItsRect()) {
            AddWidget(row.kept, *widget, toRow);
        } else {
            row.loose.push_back({widget, toRow});
        }
    }
    for (int index = 0; index < node.ChildCount(); ++index) {
        const Node& child = node.ChildAt(index);
        if (child.ActiveSelf()) {
            Walk(row, child, ToChild(toRow, child));
        }
    }
}

// They cannot widen the row: their texts are left to be laid out when they are drawn.
void ContentMeasure::LeaveOutLabelsWithin(Row& row) {
    if (row.kept) {
        std::erase_if(row.loose,
                      [&](const Loose& loose) { return LiesWithin(*loose.widget, loose.toRow, *row.kept); });
    }
}

}  // namespace wm
