#include "support/game/journey.h"
#include "support/log_check.h"
#include "ui/framework/ui_mgr.h"

namespace wm {
namespace {

int LayoutsNamed(const std::string& name) {
    const Handle<Node> root = UIMgr::Instance().UiRoot();
    int count = 0;
    for (int index = 0; index < root->ChildCount(); ++index) {
        count += root->Child(index)->Name() == name ? 1 : 0;
    }
    return count;
}

constexpr int kOpeningFrames = 4;
constexpr float kAnimationSeconds = 1;
/// The sample game's pages are many more; most of them go.
constexpr int kFewestReleased = 50;

// A veteran, with every function open, opens every window once, leaves them long enough to be destroyed, and
// opens them again.
class EveryWindowMadeAgain : public test::Journey {
protected:
    EveryWindowMadeAgain() {
        EnterWorld();
        Gm("veteran");
        Settle();
    }

    /// The errors that the open logged, such as those of a window that wants arguments; empty for a window
    /// that was open already.
    std::optional<List<std::string>> Open(const std::string& name) {
        BaseUI& window = *UIMgr::Instance().GetUI(name);
        if (window.IsVisible()) {
            return std::nullopt;
        }
        const int before = test::LoggedErrors().Count();
        window.SetVisible(true);
        Step(kOpeningFrames);
        RunFor(kAnimationSeconds);
        const List<std::string> logged = test::LoggedErrors();
        List<std::string> errors;
        for (int index = before; index < logged.Count(); ++index) {
            errors.push_back(logged[index]);
        }
        window.SetVisible(false);
        UIMgr::Instance().CloseAllUIExceptMainUI();
        RunFor(kAnimationSeconds);
        return errors;
    }
};

TEST_F(EveryWindowMadeAgain, AndEachOpensAsOnItsFirstOpen) {
    OrderedMap<std::string, List<std::string>> firstOpens;
    OrderedMap<std::string, Handle<BaseUI>> firstWindows;
    for (const std::string& name : UIMgr::WindowClassNames()) {
        if (const auto errors = Open(name)) {
            firstOpens.Set(name, *errors);
            firstWindows.Set(name, UIMgr::Instance().GetUI(name));
        }
    }
    RunFor(UIMgr::kClosedLifetimeSeconds * 2);
    const int released =
        firstWindows.Values().FindAll([](const Handle<BaseUI>& window) { return !window; }).Count();
    EXPECT_GE(released, kFewestReleased);

    for (const auto& [name, errors] : firstOpens) {
        if (!firstWindows.At(name)) {
            EXPECT_EQ(Open(name), errors) << name;
            EXPECT_EQ(LayoutsNamed(name), 1) << name;
        }
    }
    // Those that want arguments fail as on their first open, which the checks above compare.
    test::AllowErrors("");
}

}  // namespace
}  // namespace wm
