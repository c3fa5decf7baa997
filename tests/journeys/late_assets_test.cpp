// Every decode ahead arrives late: its work starts 100 ms after it is asked for, and its result is held back
// until the window has opened. Each window opens at once with its models, which are built there and then, and
// what arrives fills it in without moving it.
#include <map>

#include "engine/base/workers.h"
#include "engine/gui/texture_widget.h"
#include "social/ranks/rank_ui.h"
#include "support/game/journey.h"
#include "support/log_check.h"
#include "ui/framework/ui_mgr.h"

namespace wm {
namespace {

constexpr double kLateSeconds = 0.1;
constexpr int kOpeningFrames = 4;
constexpr float kAnimationSeconds = 1;

struct Picture {
    Rect rect;
    bool isShown = false;
};

/// Where each texture of the window lies, and whether it shows anything.
std::map<std::string, Picture> Pictures(BaseUI& window) {
    std::map<std::string, Picture> pictures;
    for (const Handle<TextureWidget>& texture :
         window.GetSceneNode()->GetAllInChildren<TextureWidget>(false)) {
        pictures[texture->GetNode()->Path()] = {texture->WorldRect(), texture->GetTexture() != nullptr};
    }
    return pictures;
}

int CountShown(const std::map<std::string, Picture>& pictures) {
    return static_cast<int>(
        std::ranges::count_if(pictures, [](const auto& entry) { return entry.second.isShown; }));
}

class LateAssetsJourney : public test::Journey {
protected:
    ~LateAssetsJourney() override {
        Workers::HoldResults(false);
        Workers::SetDelay(0);
        Workers::WaitForAll();
    }

    /// The pictures that came after the window had opened, or nothing for a window that did not open.
    std::optional<int> OpenWithLateAssets(BaseUI& window) {
        Workers::HoldResults(true);
        window.SetVisible(true);
        Step(kOpeningFrames);
        RunFor(kAnimationSeconds);
        if (!window.IsVisible()) {
            return std::nullopt;
        }
        const std::map<std::string, Picture> before = Pictures(window);
        shownAtOnce[window.ResourceName()] = CountShown(before);
        Workers::HoldResults(false);
        RunFor(kAnimationSeconds);
        const std::map<std::string, Picture> after = Pictures(window);
        for (const auto& [path, picture] : before) {
            if (after.contains(path)) {
                EXPECT_EQ(after.at(path).rect, picture.rect) << path;
            }
        }
        return CountShown(after) - CountShown(before);
    }

    void Close(BaseUI& window) {
        window.SetVisible(false);
        UIMgr::Instance().CloseAllUIExceptMainUI();
        RunFor(kAnimationSeconds);
    }

    std::map<std::string, int> shownAtOnce;
};

TEST_F(LateAssetsJourney, EveryWindowOpensAtOnceWithItsModelsAndWhatComesLateFillsItInPlace) {
    EnterWorld();
    // Windows opened out of turn complain of what nobody gave them; the late road has errors of its own.
    test::AllowErrors("");
    Workers::SetDelay(kLateSeconds);
    int filledLate = 0;
    for (const std::string& name : UIMgr::WindowClassNames()) {
        BaseUI& window = *UIMgr::Instance().GetUI(name);
        if (window.IsVisible()) {
            continue;
        }
        SCOPED_TRACE(name);
        if (const std::optional<int> late = OpenWithLateAssets(window); late && *late > 0) {
            ++filledLate;
        }
        Close(window);
    }
    EXPECT_EQ(filledLate, 0) << "a model that came after its window had opened";
    EXPECT_GE(shownAtOnce["RankUI"], 1) << "the podium";
    const std::string logged = test::LoggedText();
    EXPECT_EQ(logged.find("Task: "), std::string::npos);
    EXPECT_EQ(logged.find("Worker: "), std::string::npos);
}

}  // namespace
}  // namespace wm
