#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace wm {

class Node;
class Widget;

/// The bounds of a scroll view's content as `WidgetBounds` gives them, kept for each row (a node two levels
/// below the content's), so that measuring a long list costs what changed in it. A row is walked again once
/// something below it changed; a widget in it whose size follows its content is asked again at each measure,
/// since that can grow untold (a text in the player's language).
class ContentMeasure {
public:
    std::optional<Rect> Measure(const Node& content);

    /// `WidgetBounds(row, row)`, without laying out the texts of the labels that lie within the rectangles
    /// that stay, whatever they say: a long list's rows are then measured without the texts nobody sees yet.
    static std::optional<Rect> RowBounds(const Node& row);

    /// The content's rows that are switched on, each with its bounds in the content's space as the last
    /// measure found them and placed where the row stands now; none for a row that it has not measured as
    /// it stands, or that it walks whole.
    using RowVisit = std::function<void(Node& row, const std::optional<Rect>& bounds)>;
    void ForEachRow(Node& content, const RowVisit& visit) const;

private:
    struct Loose {
        const Widget* widget;
        Mat4 toRow;
    };

    struct Row {
        const Node* node = nullptr;
        std::uint32_t stamp = 0;
        bool measured = false;
        /// Holds what a kept measure cannot answer for, and is walked each time.
        bool walked = false;
        std::optional<Rect> kept;
        std::vector<Loose> loose;
        /// All of it at the last measure, in its own space.
        std::optional<Rect> last;
    };

    static void MeasureRow(Row& row, const Node& node);
    static void Walk(Row& row, const Node& node, const Mat4& toRow);
    static void LeaveOutLabelsWithin(Row& row);

    std::vector<Row> rows;
};

}  // namespace wm
