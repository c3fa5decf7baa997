#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/base/list.h"
#include "engine/base/math.h"

namespace wm {

class EventListener;
class Node;
class Panel;
class UIRoot;
class Widget;

/// One panel as it is drawn.
struct GuiLayer {
    const Panel* panel = nullptr;
    int parent = -1;
    bool behindScene = false;

    /// What this panel and those around it leave visible, in the GUI's world.
    Rect clip;

    /// How far each side of that fades: left, bottom, right, top.
    Vec4 softness;

    /// Names the members that the panel's walk found: the same while its kept order is taken unchanged, as a
    /// long list's is while nothing beneath it changes.
    std::uint32_t contents = 0;
};

/// An element with the indices of its layer and of the alpha it takes.
template <class T>
struct GuiSlot {
    T* element;
    int layer;
    int fader;
};

/// Everything that is shown, from the back to the front. It is sorted again only after something was enabled,
/// disabled, moved in the tree or given another depth. Its pointers hold until the next such change. A sort
/// reuses the storage of the one before, so that a GUI at rest allocates nothing when a label comes and goes,
/// and a large panel under which nothing changed since, such as a long list's, keeps its order unvisited,
/// also while its window was closed.
class GuiOrder {
public:
    /// Brought up to date, alphas and clip rectangles included.
    static const GuiOrder& Current();

    /// Raised as the order is asked for, before it is looked at: what decides which parts of the tree take
    /// part in the picture, as a scroll view does with its rows, decides there.
    static Event<>& BeforeLook();

    static void Invalidate();
    static void AddRoot(Handle<UIRoot> root);

    /// Changes whenever the order was sorted again.
    int Version() const { return version; }

    const std::vector<GuiSlot<Widget>>& Widgets() const { return widgets; }
    const std::vector<GuiSlot<EventListener>>& Listeners() const { return listeners; }

    template <class T>
    const GuiLayer& LayerOf(const GuiSlot<T>& slot) const {
        return layers[slot.layer];
    }

    /// Worked out when first asked for after each bringing up to date: most rows of a long list lie outside
    /// their clip, and nothing asks theirs.
    template <class T>
    float AlphaOf(const GuiSlot<T>& slot) const {
        return FaderAlpha(slot.fader);
    }

private:
    /// A panel or a widget, whose alpha multiplies that of the fader above it.
    struct Fader {
        const Panel* panel;
        const Widget* widget;
        int parent;
        mutable float alpha = 1;
        /// The update that `alpha` is of.
        mutable std::uint32_t update = 0;
    };

    struct Member;

    /// A large panel's members, sorted, and the faders of its widgets, numbered from the panel's own.
    struct Kept {
        Handle<Panel> panel;
        std::uint32_t contents = 0;
        std::vector<Member> members;
        std::vector<Fader> faders;
    };

    static GuiOrder& Instance();

    void Sort();
    void AddLayer(const Panel& panel, int parentLayer, int parentFader, bool behindScene);
    void CollectLayer(const Panel& panel, int parentFader, std::uint32_t contents);
    void TakeKept(const Kept& kept, int parentFader);
    void Keep(const Panel& panel, std::size_t firstMember, std::size_t firstFader, std::uint32_t contents);
    void Collect(const Node& node, const Panel& panel, int depth, int fader);
    int Sequence() const;
    int AddFader(const Fader& fader);
    float FaderAlpha(int index) const;
    void UpdateClips();

    List<Handle<UIRoot>> roots;
    std::vector<GuiLayer> layers;
    std::vector<const UIRoot*> shownRoots;
    std::vector<Member> members;
    std::vector<Fader> faders;
    std::vector<GuiSlot<Widget>> widgets;
    std::vector<GuiSlot<EventListener>> listeners;
    std::unordered_map<const Panel*, Kept> kept;
    /// Not while the tree is being switched, when it stands half-way.
    bool keeping = false;
    bool valid = false;
    std::uint32_t sortedSiblingOrder = 0;
    std::uint32_t sortedSwitches = 0;
    int version = 0;
    std::uint32_t update = 0;
    /// The last `GuiLayer::contents` given.
    std::uint32_t contentsMade = 0;
};

}  // namespace wm
