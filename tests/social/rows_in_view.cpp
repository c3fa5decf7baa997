/*
 * Drags scroll lists and checks their rows between drags, for lists in which rows out of view may
 * be off or dormant. One function compares row positions with the grid's arithmetic, the other
 * hands running rows to the caller's check. Both call `settle` after each drag, so that positions
 * are read at rest.
 */
#include "social/rows_in_view.h"

#include <gtest/gtest.h>

#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/panel.h"

namespace wm::test {
namespace {

constexpr float kNear = 0.5F;
constexpr int kMostDrags = 40;

}  // namespace

bool ShowsEachRowInPlaceToTheEnd(WindowTest& test, const std::string& list, const List<Handle<Node>>& rows,
                                 int columns, const std::function<void()>& settle) {
    const auto showsEachInPlace = [&] {
        const Rect clip = test.Get<ScrollView>(list)->GetPanel()->WorldRect();
        const float top = rows[0]->Position().y;
        const float step = top - rows[columns]->Position().y;
        bool showsLast = false;
        for (int place = 0; place < rows.Count(); ++place) {
            const float y = top - static_cast<float>(place / columns) * step;
            if (y - step / 2 > clip.max.y || y + step / 2 < clip.min.y) {
                continue;
            }
            EXPECT_TRUE(rows[place]->ActiveInHierarchy()) << rows[place]->Name();
            EXPECT_NEAR(rows[place]->Position().y, y, kNear) << rows[place]->Name();
            // Places ascend, so the last one in view decides: the result is true only if that is
            // the final place.
            showsLast = place == rows.Count() - 1;
        }
        return showsLast;
    };
    for (int drags = 0; drags < kMostDrags; ++drags) {
        if (showsEachInPlace()) {
            return true;
        }
        test.Drag(list, {0, 600});
        settle();
    }
    return false;
}

int CheckRunningRowsWhileDragging(WindowTest& test, const std::string& list, Vec2 delta, int drags,
                                  const std::string& templateName,
                                  const std::function<void(const Node&)>& check,
                                  const std::function<void()>& settle) {
    const Handle<Node> grid = test.Find(list + "/Grid");
    int dormant = 0;
    for (int drag = 0; drag < drags; ++drag) {
        for (int index = 0; index < grid->ChildCount(); ++index) {
            const Node& row = grid->ChildAt(index);
            if (row.Name() == templateName) {
                continue;
            }
            // Counted once per pass: a row dormant through three passes adds three.
            if (row.IsDormant()) {
                ++dormant;
                continue;
            }
            check(row);
        }
        test.Drag(list, delta);
        settle();
    }
    return dormant;
}

}  // namespace wm::test
