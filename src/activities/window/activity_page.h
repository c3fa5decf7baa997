#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/base/list.h"
#include "ui/framework/ui_view.h"

namespace wm {

enum class eActivityType : int;
class Label;
class ScrollView;

/// Springs a list back to where its layout put it, which shows its first entries.
class ListHome {
public:
    ListHome() = default;
    explicit ListHome(Handle<ScrollView> view);

    void SpringBack() const;

private:
    Handle<ScrollView> scrollView;
    Vec3 home{};
};

/// The base of every page of the activity windows: its root, its activity's type and its time label.
class IActivityUIModule : public UIView {
public:
    IActivityUIModule(Handle<Node> node, eActivityType type);
    ~IActivityUIModule() override = default;

    eActivityType ActivityType() const { return activityType; }

    /// Runs the open or close hook, then shows or hides the root, whether or not it was shown before.
    void SetVisible(bool visible);
    bool IsVisible() const;

    /// Answers from the current state and changes nothing: the windows ask every page on each event.
    virtual bool IsHaveRedPoint() const { return false; }

    /// The base writes the time label; an override calls it first.
    virtual void Refresh();

    /// Subscribes to the page's managers and redraws; `OnPreClose` unsubscribes. Both may run on a hidden
    /// page.
    virtual void OnPreOpen() {}
    virtual void OnPreClose() {}

private:
    void OnDescClick();

    eActivityType activityType;
    Handle<Label> activityTimeLabel;
};

/// Shows or hides one object of a page.
class AcitivityTimeContainer {
public:
    explicit AcitivityTimeContainer(Handle<Node> node) : parentGO(std::move(node)) {}

    void SetVisible(bool visible) { parentGO->SetActive(visible); }

private:
    Handle<Node> parentGO;
};

/// A page that the activity window hosts: its place among the pages, its type, the layout of its container
/// (a shared template, named like the container) and how to make it.
struct ActivityPageEntry {
    int slot = 0;
    eActivityType type{};
    std::string_view container;
    Ref<IActivityUIModule> (*create)(Handle<Node> node) = nullptr;
};

/// The pages, in slot order.
const List<ActivityPageEntry>& ActivityPages();
bool RegisterActivityPage(const ActivityPageEntry& entry);

/// One line in the page's source file, for a page class whose constructor takes its container.
#define WM_ACTIVITY_PAGE(Class, Slot, Type, Container)                                                    \
    [[maybe_unused]] static const bool k##Class##IsActivityPage = ::wm::RegisterActivityPage(             \
        {Slot, Type, Container, [](::wm::Handle<::wm::Node> node) -> ::wm::Ref<::wm::IActivityUIModule> { \
             return ::wm::MakeRef<Class>(std::move(node));                                                \
         }})

}  // namespace wm
