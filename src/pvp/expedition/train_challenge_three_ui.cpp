/*
 * Lists the layers of the current run in a scrolling window, built anew from the synced info and
 * the NPC config at each ShowUI. Period and difficulty come from the info, not from a choice on
 * the main page. The cells live from ShowUI until the next one or until closing, and both go
 * through releaseNpcs.
 */
#include "pvp/expedition/train_challenge_three_ui.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "protocol/world/expedition.pb.h"
#include "pvp/expedition/expedition_config.h"
#include "pvp/expedition/expedition_mgr.h"
#include "pvp/expedition/train_challenge_ui.h"
#include "pvp/expedition/train_challenge_widgets.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {
namespace {

constexpr float kSpringStrength = 500;
// The cells' height and the view's, as the layout has them.
constexpr int kCellHeight = 164;
constexpr int kViewHeight = 620;

/// How far the list scrolls so that the layer under way comes first, and no further than its end.
float ScrollTo(std::uint32_t curLevel, int layers) {
    // The cast comes before the subtraction so that level 0 gives -1, which max turns into 0. With
    // 15 layers the furthest scroll is 15 * 164 - 620 = 1840: level 5 scrolls 4 * 164 = 656, while
    // level 14 wants 2132 and gets 1840. Three layers fit the view, so they do not scroll.
    const int wanted = std::max(static_cast<int>(curLevel) - 1, 0) * kCellHeight;
    const int furthest = std::max(layers * kCellHeight - kViewHeight, 0);
    return static_cast<float>(std::min(wanted, furthest));
}

}  // namespace

WM_WINDOW(TrainChallengeThreeUI);

void TrainChallengeThreeUI::OnInitUICtrl() {
    npcGrid = MakeRef<UIGridTemplate<int, TrainChallengeNpcGridItem>>(Bind<Grid>("NewScrollView/Grid"),
                                                                      BindNode("NewScrollView/Widget"));
    levelProgressLabel = Bind<Label>("DownContainer/PlanNumLabel");
    // Taken before any scrolling moves the view; ShowUI measures its target from this point.
    listTop = BindNode("NewScrollView")->LocalPosition();
    CloseOnClick("BgContainer/BlurButton");
    CloseOnClick("BgContainer/CloseButton");
    OnClick("DownContainer/TroopsButton",
            [] { TrainChallengeUI::Instance().ShowEmbattleUIWithExpeditionPetData(); });
}

void TrainChallengeThreeUI::ShowUI() {
    CheckLoadResource();
    const Ref<MSG::MsgExpeditionInfoSync>& info = ExpeditionMgr::Instance().GetExpeditionInfo();
    // Without a run the old cells are dropped and the window is not made visible.
    if (!info) {
        releaseNpcs();
        return;
    }
    SetVisible(true);
    releaseNpcs();
    const List<Ref<ExpeditionNpcConfig>> npcs = ExpeditionNpcConfigMgr::Instance().GetExpeditionNpcCfgs(
        info->timePeriod, static_cast<eExpeditionDiffcultyType>(info->diffculty));
    for (const Ref<ExpeditionNpcConfig>& npc : npcs) {
        const Ref<TrainChallengeNpcGridItem> cell =
            npcGrid->Add(static_cast<int>(npc->ID), MakeRef<TrainChallengeNpcGridItem>());
        if (!cell) {
            continue;
        }
        cell->Refresh(npc);
        cell->SetAwardButtonClickCallback([npc] { TrainChallengeUI::Instance().ShowAwardUIWithoutBg(npc); });
    }
    levelProgressLabel->SetText(Format("{0}/{1}", info->curLevel, npcs.Count()));
    // The cells are placed first, then the list springs to its target.
    npcGrid->RePositionNow();
    npcGrid->SpringBegin(listTop + Vec3(0, ScrollTo(info->curLevel, npcs.Count()), 0), kSpringStrength);
}

void TrainChallengeThreeUI::OnPreClose() {
    TBaseUI::OnPreClose();
    releaseNpcs();
}

void TrainChallengeThreeUI::releaseNpcs() {
    for (const Ref<TrainChallengeNpcGridItem>& cell : npcGrid->GetValues()) {
        // Cells are cleared while the grid can still list them.
        cell->Clear();
    }
    npcGrid->RemoveAll();
}

}  // namespace wm
