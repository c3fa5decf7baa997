/*
 * Pages through the whole dex order, 45 icons at a time, and leads from a tapped icon to the dex
 * window. ShowUI stores the species to mark and works out the page total; refresh then rebuilds
 * the grid for the current page, and Turn changes the page and refreshes again. Each cell keeps
 * its own species and a callback to this window, which hides itself when a cell is tapped.
 */
#include "pets/dex/pet_all_dex_info_ui.h"

#include <string>

#include "engine/base/checked.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/sprite.h"
#include "pets/dex/pet_dex_config_mgr.h"
#include "pets/dex/pet_dex_info_ui.h"
#include "pets/dex/pet_dex_mgr.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"

namespace wm {
namespace {

// The offset gives ids below 900000 names of equal length, so text order equals number order: 25
// and 100 become "100025" and "100100", whereas "100" would sort before "25".
constexpr int kIdOffset = 100000;
constexpr float kSpringStrength = 8;
constexpr Color kGrey = Color::FromBytes(120, 120, 120);
constexpr Color kInColour = Color::FromBytes(255, 255, 255);

}  // namespace

void PetAllDexGridItem::Init(Handle<Node> node) {
    ListCell::Init(node);
    OnClick("Container/PetDexButton", [this] {
        if (petCfg && onClickButtonAction) {
            // The local copy keeps the callback alive while it runs, even if the call leads to
            // this cell being refreshed or removed.
            const auto action = onClickButtonAction;
            action(petCfg);
        }
    });
}

void PetAllDexGridItem::Refresh(const Ref<PetConfig>& species, Action<Ref<PetConfig>> onClick) {
    if (!species) {
        return;
    }
    petCfg = species;
    onClickButtonAction = std::move(onClick);
    const Handle<Sprite> icon = Bind<Sprite>("Container/PetDexButton/PetDexSprite");
    PetTool::SetPetDexIcon(icon, species);
    // A record alone counts as met; whether the species was caught makes no difference here.
    const bool isMet =
        static_cast<bool>(PetDexMgr::Instance().GetPetDexInfo(static_cast<std::uint32_t>(species->ID)));
    icon->SetColor(isMet ? kInColour : kGrey);
    // By species id within a page.
    SetName(std::to_string(species->ID + kIdOffset));
}

WM_WINDOW(PetAllDexInfoUI);

void PetAllDexInfoUI::ShowUI(Ref<PetConfig> species) {
    if (!CheckLoadResource() || !species) {
        return;
    }
    petCfg = std::move(species);
    // Opening starts at page 1 even when the marked species stands on a later page.
    pageIndex = 1;
    const int count = PetDexConfigMgr::Instance().GetPetDexCount();
    // Rounds up so that a partly filled last page counts: 100 species / 45 = 2.22, which gives 3
    // pages.
    pageTotal = CeilToInt(static_cast<float>(count) / PAGECOUNT);
    refresh();
    SetVisible(true);
}

void PetAllDexInfoUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    petAllDexGrid = MakeRef<UIGridTemplate<int, PetAllDexGridItem>>(Bind<Grid>("ScrollView/Grid"),
                                                                    BindNode("ScrollView/PetDexWidget"));
    pageLabel = Bind<Label>("PageLabel");
    CloseOnClick("BgContainer/BackButton");
    OnClick("LeftButton", [this] { Turn(-1); });
    OnClick("RightButton", [this] { Turn(1); });
}

void PetAllDexInfoUI::refresh() {
    pageLabel->SetText(Format("{0}/{1}", pageIndex, pageTotal));
    const List<Ref<PetConfig>> rows = getPetDexListByPageIndex(pageIndex);
    petAllDexGrid->RemoveAll();
    for (int place = 0; place < rows.Count(); ++place) {
        Ref<PetAllDexGridItem> item = petAllDexGrid->GetValue(place);
        if (!item) {
            item = petAllDexGrid->Add(place, MakeRef<PetAllDexGridItem>());
        }
        item->Refresh(rows[place], {this, &PetAllDexInfoUI::onClickGridItem});
        item->SetSelect(petCfg && rows[place]->ID == petCfg->ID);
    }
    petAllDexGrid->RePositionNow();
    petAllDexGrid->SpringBeginDefault(kSpringStrength);
}

List<Ref<PetConfig>> PetAllDexInfoUI::getPetDexListByPageIndex(int page) const {
    const List<Ref<PetConfig>>& order = PetDexConfigMgr::Instance().PetDexOrderList();
    List<Ref<PetConfig>> rows;
    // Pages count from 1: page 2 covers indices 45 to 89, and with 100 species page 3 stops at 99.
    for (int index = PAGECOUNT * (page - 1); index < PAGECOUNT * page && index < order.Count(); ++index) {
        rows.push_back(order[index]);
    }
    return rows;
}

void PetAllDexInfoUI::onClickGridItem(Ref<PetConfig> species) {
    SetVisible(false);
    PetDexInfoUI::Instance().ShowUI(species, false);
}

void PetAllDexInfoUI::Turn(int pages) {
    const int page = pageIndex + pages;
    // Turning past either end does nothing; the pages do not wrap around.
    if (page < 1 || page > pageTotal) {
        return;
    }
    pageIndex = page;
    refresh();
}

}  // namespace wm
