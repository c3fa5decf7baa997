#include "engine/gui/controls/row_reach.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/gui/controls/content_measure.h"
#include "engine/gui/geometry.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

constexpr int kNoAxis = -1;

// A row wakes within a quarter of a view of the clip, which covers what its widgets fill beyond their
// rectangles, and while only the clip moves falls dormant only a view beyond it, so that a view moving to and
// fro does not switch the same rows at every frame. Rows are decided before each picture, so a row that a
// glide, a spring or a drag brings in is awake in the picture that first shows it.
constexpr float kWakesWithinViews = 0.25F;
constexpr float kRestsBeyondViews = 1;

Rect Grown(const Rect& clip, Vec2 view, float views) {
    return {clip.min - (view * views), clip.max + (view * views)};
}

// The one axis a view scrolls along, if it scrolls along one only.
int SoleAxis(Vec2 axes) {
    if (axes.x != 0 && axes.y == 0) {
        return 0;
    }
    return axes.x == 0 && axes.y != 0 ? 1 : kNoAxis;
}

// Along `axis`, in the direction in which a list's rows follow each other: rightwards, or downwards since y
// grows upwards.
std::pair<float, float> Along(const Rect& rect, int axis) {
    return axis == 0 ? std::pair(rect.min.x, rect.max.x) : std::pair(-rect.max.y, -rect.min.y);
}

}  // namespace

bool RowReach::ContentChanged(const Node& content) const {
    if (static_cast<std::size_t>(content.ChildCount()) != stamps.size()) {
        return true;
    }
    for (int index = 0; index < content.ChildCount(); ++index) {
        if (content.ChildAt(index).ChangeStamp() != stamps[static_cast<std::size_t>(index)]) {
            return true;
        }
    }
    return false;
}

bool RowReach::Decide(const ContentMeasure& measure, Node& content, const Rect& clip, Vec2 axes,
                      bool measured) {
    const Vec2 view = clip.Size() * axes;
    const bool changed = ContentChanged(content);
    settled = settled && !changed;
    const Rect wakesWithin = Grown(clip, view, kWakesWithinViews);
    const Reach reach{.wakesWithin = wakesWithin,
                      .restsBeyond = settled ? Grown(clip, view, kRestsBeyondViews) : wakesWithin,
                      .measured = measured,
                      .axis = SoleAxis(axes)};
    settled = measured;
    const bool nearEdges = axis != kNoAxis && axis == reach.axis && measured && !changed;
    if (nearEdges) {
        DecideNearEdges(reach);
    } else {
        DecideAll(measure, content, reach);
    }
    NoteStamps(content);
    return dormantRows > 0;
}

void RowReach::WakeAll(const ContentMeasure& measure, Node& content) {
    measure.ForEachRow(content, [](Node& row, const std::optional<Rect>&) { row.SetDormant(false); });
    rows.clear();
    axis = kNoAxis;
    dormantRows = 0;
    settled = false;
    NoteStamps(content);
}

void RowReach::DecideAll(const ContentMeasure& measure, Node& content, const Reach& reach) {
    rows.clear();
    dormantRows = 0;
    // A row that the measure does not know stays awake, and every row is then looked at each time.
    bool allKnown = true;
    measure.ForEachRow(content, [this, &reach, &allKnown](Node& row, const std::optional<Rect>& bounds) {
        if (!bounds) {
            row.SetDormant(false);
            allKnown = false;
            return;
        }
        rows.push_back({&row, *bounds, 0, 0});
        Switch(rows.back(), reach);
        dormantRows += row.IsDormant() ? 1 : 0;
    });
    // Rows decided on bounds that a later measure may correct are looked at in full again.
    axis = allKnown && reach.measured ? reach.axis : kNoAxis;
    if (axis != kNoAxis) {
        PutInOrder();
    }
    firstAwake = rows.size();
    endAwake = 0;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (!rows[index].node->IsDormant()) {
            firstAwake = std::min(firstAwake, index);
            endAwake = index + 1;
        }
    }
    firstAwake = std::min(firstAwake, endAwake);
}

// A sorted grid places its rows in an order of its own, not its children's.
void RowReach::PutInOrder() {
    for (Row& row : rows) {
        std::tie(row.from, row.to) = Along(row.bounds, axis);
    }
    const auto before = [](const Row& a, const Row& b) {
        return std::tie(a.from, a.to) < std::tie(b.from, b.to);
    };
    if (!std::ranges::is_sorted(rows, before)) {
        std::ranges::sort(rows, before);
    }
    // Rows found by search must end in the order in which they begin.
    if (!std::ranges::is_sorted(rows, std::less{}, &Row::to)) {
        axis = kNoAxis;
    }
}

// Only the rows awake before and those that the view now wakes can change: every other row is dormant and
// stays so.
void RowReach::DecideNearEdges(const Reach& reach) {
    const auto [firstWoken, endWoken] = RowsAlong(reach.wakesWithin);
    std::size_t first = rows.size();
    std::size_t end = 0;
    const auto visit = [&](std::size_t from, std::size_t to) {
        for (std::size_t index = from; index < to; ++index) {
            Row& row = rows[index];
            const bool was = row.node->IsDormant();
            Switch(row, reach);
            const bool dormant = row.node->IsDormant();
            dormantRows = dormantRows + (dormant ? 1 : 0) - (was ? 1 : 0);
            if (!dormant) {
                first = std::min(first, index);
                end = index + 1;
            }
        }
    };
    if (firstWoken <= endAwake && firstAwake <= endWoken) {
        visit(std::min(firstAwake, firstWoken), std::max(endAwake, endWoken));
    } else {
        visit(firstAwake, endAwake);
        visit(firstWoken, endWoken);
    }
    firstAwake = std::min(first, end);
    endAwake = end;
}

std::pair<std::size_t, std::size_t> RowReach::RowsAlong(const Rect& rect) const {
    const auto [from, to] = Along(rect, axis);
    const auto begin = std::partition_point(rows.begin(), rows.end(),
                                            [start = from](const Row& row) { return row.to < start; });
    const auto end =
        std::partition_point(begin, rows.end(), [stop = to](const Row& row) { return row.from <= stop; });
    return {static_cast<std::size_t>(begin - rows.begin()), static_cast<std::size_t>(end - rows.begin())};
}

void RowReach::Switch(const Row& row, const Reach& reach) {
    if (row.node->IsDormant()) {
        row.node->SetDormant(!Overlap(row.bounds, reach.wakesWithin));
    } else if (reach.measured) {
        row.node->SetDormant(!Overlap(row.bounds, reach.restsBeyond));
    }
}

void RowReach::NoteStamps(const Node& content) {
    stamps.resize(static_cast<std::size_t>(content.ChildCount()));
    for (int index = 0; index < content.ChildCount(); ++index) {
        stamps[static_cast<std::size_t>(index)] = content.ChildAt(index).ChangeStamp();
    }
}

}  // namespace wm
