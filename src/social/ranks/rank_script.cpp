#include "engine/script/script_class.h"
#include "social/ranks/rank_ui.h"

// What the script library calls of the rank window.
namespace wm {

WM_SCRIPT_CLASS(RankUI) {
    type.Method("ShowNativeByTab", &RankUI::ShowNativeByTab);
    type.Enum<eRankType>("eRankType");
}

}  // namespace wm
