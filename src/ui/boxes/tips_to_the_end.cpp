#include "ui/boxes/tips_to_the_end.h"

#include "ui/boxes/system_tips_ui.h"

namespace wm {
namespace {

// Tips report their end a little after the window has begun to close.
constexpr int kFramesToReport = 3;

}  // namespace

Task ShowTipsToTheEnd(List<std::string> lines) {
    SystemTipsUI& window = SystemTipsUI::Instance();
    const auto finished = MakeRef<bool>(false);
    window.ShowTips(lines, [finished] { *finished = true; });
    for (int closedFrames = 0; !*finished && closedFrames <= kFramesToReport;) {
        closedFrames = window.IsVisible() || window.IsUIAnimating() ? 0 : closedFrames + 1;
        co_await NextFrame();
    }
}

}  // namespace wm
