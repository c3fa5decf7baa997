#include "support/target.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/gui/widget.h"
#include "engine/scene/scene_manager.h"

namespace wm::test {
namespace {

// How many levels the path skips on its way down to the node, or -1 when it does not lead there.
int SkippedLevels(const List<std::string>& names, const Node& node) {
    if (node.Name() != names.back()) {
        return -1;
    }
    int skipped = 0;
    int wanted = names.Count() - 2;
    for (Handle<Node> at = node.Parent(); at && wanted >= 0; at = at->Parent()) {
        if (at->Name() == names[wanted]) {
            --wanted;
        } else {
            ++skipped;
        }
    }
    return wanted < 0 ? skipped : -1;
}

// The switched-on nodes, parents first. A long list's sleeping rows are passed by through their parent's list
// of the awake, without a look at each: a look between timed frames would otherwise bring a thousand rows
// into the caches that those frames use.
template <class Visit>
void VisitShown(const Node& node, const Visit& visit) {
    if (!node.ActiveInHierarchy()) {
        return;
    }
    visit(node);
    node.ForEachAwakeChild([&](const Node& child) { VisitShown(child, visit); });
}

}  // namespace

// Stops at the first widget shown: windows hold thousands of nodes, and benchmarks ask this every frame.
bool HasVisibleWidget(const Node& node) {
    if (!node.ActiveInHierarchy()) {
        return false;
    }
    if (node.Peek<Widget>() &&
        node.GetAll<Widget>().Any([](const Handle<Widget>& widget) { return widget->IsVisible(); })) {
        return true;
    }
    for (int index = 0; index < node.ChildCount(); ++index) {
        if (HasVisibleWidget(node.ChildAt(index))) {
            return true;
        }
    }
    return false;
}

Handle<Node> Target::Find() const {
    const List<std::string> names = SplitNonEmpty(path, "/");
    if (names.empty()) {
        return node;
    }
    struct Match {
        Handle<Node> node;
        std::tuple<bool, bool, int> rank;
    };
    List<Match> matches;
    for (const Handle<Node>& root : SceneManager::Roots()) {
        root->Visit([&](Node& one) {
            if (const int skipped = SkippedLevels(names, one); skipped >= 0) {
                matches.push_back({&one, {!one.ActiveInHierarchy(), !HasVisibleWidget(one), skipped}});
            }
        });
    }
    matches.Sort([](const Match& a, const Match& b) { return a.rank < b.rank; });
    return matches.empty() ? nullptr : matches.front().node;
}

// A node in a switched-off part of the tree shows nothing, so those parts are not walked: long lists keep
// most of their rows switched off, and benchmarks ask this between frames.
bool Target::IsShown() const {
    const List<std::string> names = SplitNonEmpty(path, "/");
    if (names.empty()) {
        return node && HasVisibleWidget(*node);
    }
    bool shown = false;
    for (const Handle<Node>& root : SceneManager::Roots()) {
        VisitShown(*root, [&](const Node& one) {
            shown = shown || (SkippedLevels(names, one) >= 0 && HasVisibleWidget(one));
        });
    }
    return shown;
}

Handle<Node> Target::Require() const {
    const Handle<Node> found = Find();
    if (!found) {
        throw Error(path.empty() ? "The target node is gone" : Format("There is no node at \"{0}\"", path));
    }
    return found;
}

}  // namespace wm::test
