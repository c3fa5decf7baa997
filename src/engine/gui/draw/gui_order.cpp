#include "engine/gui/draw/gui_order.h"

#include <algorithm>
#include <tuple>

#include "engine/gui/event_listener.h"
#include "engine/gui/ui_root.h"
#include "engine/gui/widget.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

template <class T>
T* RunningOn(const Node& node) {
    T* component = node.Peek<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

// Each side keeps the softness of whichever panel bounds it.
void Narrow(GuiLayer& layer, const Rect& rect, Vec2 softness) {
    for (int axis = 0; axis < 2; ++axis) {
        if (rect.min[axis] >= layer.clip.min[axis]) {
            layer.softness[axis] = softness[axis];
        }
        if (rect.max[axis] <= layer.clip.max[axis]) {
            layer.softness[axis + 2] = softness[axis];
        }
    }
    layer.clip = Intersection(layer.clip, rect);
}

// Below this many members a panel's walk costs less than keeping what it found.
constexpr std::size_t kKeptFrom = 64;

}  // namespace

/// What a panel holds on one node: either a panel of its own, or a widget, a listener or both.
struct GuiOrder::Member {
    int depth;
    /// The order of collection, which breaks ties of depth.
    int sequence;
    int fader;
    const Panel* panel;
    Widget* widget;
    EventListener* listener;
};

GuiOrder& GuiOrder::Instance() {
    static GuiOrder& order = *new GuiOrder;
    return order;
}

Event<>& GuiOrder::BeforeLook() {
    static Event<>& event = *new Event<>;
    return event;
}

// What a subscriber switches may ask for the order again, which then takes it as it stands.
const GuiOrder& GuiOrder::Current() {
    static bool looking = false;
    if (!looking) {
        looking = true;
        const struct Done {
            ~Done() { looking = false; }
        } done;
        BeforeLook()();
    }
    GuiOrder& order = Instance();
    const std::uint32_t siblingOrder = Node::SiblingOrderVersion();
    const bool moved = std::exchange(order.sortedSiblingOrder, siblingOrder) != siblingOrder;
    const std::uint32_t switches = Node::KindSwitchVersion();
    const bool switched = std::exchange(order.sortedSwitches, switches) != switches;
    if (!std::exchange(order.valid, true) || moved || switched) {
        order.Sort();
    }
    // Alphas may have changed since the last time.
    ++order.update;
    order.UpdateClips();
    return order;
}

void GuiOrder::Invalidate() {
    Instance().valid = false;
}

void GuiOrder::AddRoot(Handle<UIRoot> root) {
    Instance().roots.push_back(std::move(root));
}

void GuiOrder::Sort() {
    ++version;
    layers.clear();
    faders.clear();
    widgets.clear();
    listeners.clear();
    roots.RemoveAll([](const Handle<UIRoot>& root) { return !root; });
    std::erase_if(kept, [](const auto& entry) { return !entry.second.panel; });
    keeping = !Node::IsSwitching();
    shownRoots.clear();
    for (const Handle<UIRoot>& root : roots) {
        if (root->IsActiveAndEnabled()) {
            // After those of the same depth, as they were added.
            const auto place =
                std::upper_bound(shownRoots.begin(), shownRoots.end(), root->Depth(),
                                 [](int depth, const UIRoot* other) { return depth < other->Depth(); });
            shownRoots.insert(place, root.Get());
        }
    }
    for (const UIRoot* root : shownRoots) {
        AddLayer(*root, -1, -1, root->IsBehindScene());
    }
}

void GuiOrder::AddLayer(const Panel& panel, int parentLayer, int parentFader, bool behindScene) {
    const int layer = static_cast<int>(layers.size());
    layers.push_back({&panel, parentLayer, behindScene});
    // The panels inside collect theirs after these, on the same storage.
    const std::size_t first = members.size();
    const auto found = keeping ? kept.find(&panel) : kept.end();
    if (found != kept.end() && !panel.GetNode()->ChangedBeneath()) {
        TakeKept(found->second, parentFader);
        layers[static_cast<std::size_t>(layer)].contents = found->second.contents;
    } else {
        const std::uint32_t contents = ++contentsMade;
        layers[static_cast<std::size_t>(layer)].contents = contents;
        CollectLayer(panel, parentFader, contents);
    }
    const std::size_t last = members.size();
    for (std::size_t index = first; index < last; ++index) {
        const Member member = members[index];
        if (member.panel) {
            AddLayer(*member.panel, layer, member.fader, behindScene);
        }
        if (member.widget) {
            widgets.push_back({member.widget, layer, member.fader});
        }
        if (member.listener) {
            listeners.push_back({member.listener, layer, member.fader});
        }
    }
    members.resize(first);
}

void GuiOrder::CollectLayer(const Panel& panel, int parentFader, std::uint32_t contents) {
    const std::size_t first = members.size();
    const std::size_t firstFader = faders.size();
    Collect(*panel.GetNode(), panel, 0, AddFader({&panel, nullptr, parentFader}));
    const auto byDepth = [](const Member& a, const Member& b) {
        return std::tie(a.depth, a.sequence) < std::tie(b.depth, b.sequence);
    };
    // Most panels leave their depths in tree order, and a list's thousands of rows need no sort then.
    const auto begin = members.begin() + static_cast<std::ptrdiff_t>(first);
    if (!std::is_sorted(begin, members.end(), byDepth)) {
        std::sort(begin, members.end(), byDepth);
    }
    if (keeping) {
        Keep(panel, first, firstFader, contents);
    }
}

void GuiOrder::Keep(const Panel& panel, std::size_t firstMember, std::size_t firstFader,
                    std::uint32_t contents) {
    if (members.size() - firstMember < kKeptFrom) {
        kept.erase(&panel);
        return;
    }
    Kept& entry = kept[&panel];
    entry.panel = const_cast<Panel*>(&panel);
    entry.contents = contents;
    entry.members.assign(members.begin() + static_cast<std::ptrdiff_t>(firstMember), members.end());
    entry.faders.assign(faders.begin() + static_cast<std::ptrdiff_t>(firstFader), faders.end());
    const int base = static_cast<int>(firstFader);
    for (Member& member : entry.members) {
        member.fader -= base;
    }
    // The panel's own fader comes first; its parent is given anew each time.
    for (Fader& fader : entry.faders) {
        fader.parent -= base;
    }
}

// Copied by block and then renumbered, as a long list keeps thousands. The kept faders' alphas were never
// worked out, so each is worked out afresh when first asked for.
void GuiOrder::TakeKept(const Kept& entry, int parentFader) {
    const std::size_t firstFader = faders.size();
    const int base = static_cast<int>(firstFader);
    faders.insert(faders.end(), entry.faders.begin(), entry.faders.end());
    for (auto fader = faders.begin() + base; fader != faders.end(); ++fader) {
        fader->parent += base;
    }
    faders[firstFader].parent = parentFader;
    const auto firstMember = static_cast<std::ptrdiff_t>(members.size());
    members.insert(members.end(), entry.members.begin(), entry.members.end());
    for (auto member = members.begin() + firstMember; member != members.end(); ++member) {
        member->fader += base;
    }
}

void GuiOrder::Collect(const Node& node, const Panel& panel, int depth, int fader) {
    if (const Panel* inner = RunningOn<Panel>(node); inner && inner != &panel) {
        if ((inner->Type().kinds & ComponentKind::kUIRoot) == 0) {
            members.push_back({depth + inner->Depth(), Sequence(), fader, inner, nullptr, nullptr});
        }
        // Its own layer walks it, and forgets its changes.
        return;
    }
    if (keeping) {
        node.ForgetChangesBeneath();
    }
    Widget* widget = RunningOn<Widget>(node);
    EventListener* listener = RunningOn<EventListener>(node);
    if (widget) {
        depth += widget->Depth();
        fader = AddFader({nullptr, widget, fader});
    }
    if (widget || listener) {
        members.push_back({depth, Sequence(), fader, nullptr, widget, listener});
    }
    node.ForEachAwakeChild([&](const Node& child) { Collect(child, panel, depth, fader); });
}

int GuiOrder::Sequence() const {
    return static_cast<int>(members.size());
}

int GuiOrder::AddFader(const Fader& fader) {
    faders.push_back(fader);
    return static_cast<int>(faders.size()) - 1;
}

float GuiOrder::FaderAlpha(int index) const {
    const Fader& fader = faders[index];
    if (fader.update != update) {
        const float own = fader.panel ? fader.panel->Alpha() : fader.widget->Alpha();
        fader.alpha = own * (fader.parent < 0 ? 1 : FaderAlpha(fader.parent));
        fader.update = update;
    }
    return fader.alpha;
}

void GuiOrder::UpdateClips() {
    for (GuiLayer& layer : layers) {
        layer.clip = layer.parent < 0 ? GuiSpace::ScreenRect() : layers[layer.parent].clip;
        layer.softness = layer.parent < 0 ? Vec4() : layers[layer.parent].softness;
        const Panel& panel = *layer.panel;
        if (panel.Clips()) {
            const Vec2 scale = glm::abs(Vec2(panel.GetNode()->WorldScale()));
            Narrow(layer, panel.WorldRect(),
                   panel.GetClipping() == Clipping::Soft ? panel.Softness() * scale : Vec2());
        }
    }
}

}  // namespace wm
