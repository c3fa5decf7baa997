#pragma once

#include "engine/base/list.h"
#include "engine/scene/node.h"

namespace wm {

class Panel;
class ScrollView;

/// The nodes of a list, whatever its keys and cells: the container in its scroll view, and the template that
/// entries are copied from.
class ListHost {
public:
    /// Empty for a list that does not scroll.
    Handle<ScrollView> GetScrollView() const { return uiScrollView; }
    Handle<Panel> GetUIPanel() const;

    /// Glides the scroll view to a local position, or to where the layout put it.
    void SpringBegin(Vec3 position, float strength);
    void SpringBeginDefault(float strength);

    /// Puts the scroll view back where the layout put it, at once.
    void ScrollToStart();

protected:
    /// Sorts after every number, so that spare nodes come last.
    static constexpr const char* kSpareName = "99999999999";

    ListHost(Handle<Node> container, Handle<Node> itemTemplate);

    Handle<Node> NewEntryNode() const;
    void SetScrollViewVisible(bool visible);
    void ScrollNow(Vec3 position, Vec2 clipOffset);
    void ScrollNextFrame(Vec3 position, Vec2 clipOffset);

    Handle<Node> container;

private:
    Handle<Node> itemTemplate;
    Handle<ScrollView> uiScrollView;
    Vec3 defaultSpringBegin;
};

}  // namespace wm
