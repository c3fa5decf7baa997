/*
 * Fills a tip with a rune's name, main stat and sub stats, and places it next to the icon that is
 * held. `Show` loads the layout and `SetPoition` measures its background, so `Show` has to come
 * first.
 */
#include "runes/widgets/rune_press_ui.h"

#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "protocol/pets/rune_info.pb.h"
#include "runes/rune_tool.h"
#include "runes/widgets/rune_widget.h"

namespace wm {

WM_WINDOW(RunePressUI);

void RunePressUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    bgSprite = Bind<Sprite>("BgSprite");
    runeWidget = MakeRef<RuneWidget>(BindNode("RuneButton"), nullptr, false);
    nameLabel = Bind<Label>("NameLabel");
    mainStatsLabel = Bind<Label>("MainStatsLabel");
    // The layout numbers its labels from 1 and the list from 0: "Stats1" is entry 0.
    for (std::uint32_t number = 1; number <= kMaxRuneSubStats; ++number) {
        subStatsLabelList.push_back(Bind<Label>(Format("SubStats/Stats{0}", number)));
    }
    CloseOnClick("BgContainer/BlurButton");
}

void RunePressUI::Show(const Ref<MSG::MsgRuneDataInfo>& rune) {
    if (!rune || !CheckLoadResource()) {
        return;
    }
    SetVisible(true);
    runeWidget->Refresh(rune);
    nameLabel->SetText(RuneTool::GetRuneName(*rune));
    // A stats type of 0 counts as no main stat, and the sub stats are then hidden as well.
    const bool hasMain = rune->mainStats && rune->mainStats->statsType != 0;
    mainStatsLabel->SetText(hasMain ? RuneTool::GetRuneStatsText(*rune->mainStats) : "");
    // Runs over the labels, not the stats, so that lines left from the rune before are switched
    // off. With two sub stats, entries 0 and 1 show and the rest hide.
    for (int index = 0; index < subStatsLabelList.Count(); ++index) {
        const bool shown = hasMain && rune->subStats.HasIndex(index);
        subStatsLabelList[index]->GetNode()->SetActive(shown);
        if (shown) {
            subStatsLabelList[index]->SetText(RuneTool::GetRuneStatsText(*rune->subStats[index]));
        }
    }
}

void RunePressUI::SetPoition(Vec3 iconPos, float iconWidth) {
    parentGO->SetLocalPosition(TipBeside(*bgSprite, iconPos, iconWidth));
}

}  // namespace wm
