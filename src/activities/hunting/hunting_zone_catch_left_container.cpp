/*
 * Lists the hunting scene's pets as rows cloned from a hidden template. Refresh reuses the rows of
 * earlier calls, clones more only for places beyond them and hides the surplus, so a row belongs
 * to a place in the list and not to a pet. Each row looks up its species and draws the icon, name
 * and types.
 */
#include "activities/hunting/hunting_zone_catch_left_container.h"

#include "engine/base/format.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/scene/node.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/pet_attr_widget.h"
#include "pets/widgets/pet_icon_widget.h"
#include "world/map/map_tool.h"
#include "world/stage/scene_config.h"

namespace wm {

HZCatchTabPetItem::HZCatchTabPetItem(Handle<Node> node)
    : UIView(std::move(node)),
      petIcon(MakeRef<PetIconWidget>(BindNode("PetButton"), false)),
      nameLabel(Bind<Label>("NameLabel")),
      firstAttr(MakeRef<PetAttrWidget>(BindNode("AttrSprite1"))),
      secondAttr(MakeRef<PetAttrWidget>(BindNode("AttrSprite2"))) {}

void HZCatchTabPetItem::Refresh(const PetAreaPetConfig& pet) {
    // A shorter list may have hidden this row earlier.
    SetVisible(true);
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(pet.PetId);
    if (!species) {
        return;
    }
    petIcon->Refresh(species->ID, 1, 1, ePetSexType::ePST_Male, false, 1);
    nameLabel->SetText(species->Name);
    firstAttr->Refresh(species->FirstType());
    // Set both ways because a reused row may last have shown a species with another number of
    // types. Type[1] is read only when it exists.
    secondAttr->SetVisible(species->Type.Count() >= 2);
    if (species->Type.Count() >= 2) {
        secondAttr->Refresh(species->Type[1]);
    }
}

HuntingZoneCatchLeftContainer::HuntingZoneCatchLeftContainer(Handle<Node> node)
    : UIView(std::move(node)),
      scrollView(Bind<ScrollView>("NewScrollView")),
      tabGrid(BindNode("NewScrollView/TabContainer")),
      tabTemplate(BindNode("NewScrollView/TabContainer/TabButton1")),
      listStart(scrollView->GetNode()->LocalPosition()) {
    // Clones are made from this hidden node; the row's own Refresh shows them.
    tabTemplate->SetActive(false);
}

void HuntingZoneCatchLeftContainer::Refresh(bool reposition) {
    const Ref<SceneConfig> hunting = SceneConfigMgr::Instance().GetConfig(SceneConfig::kHuntingSceneId);
    // Without a scene row the list is empty, and the second loop below then hides every row.
    const MapTool::Pets pets = hunting ? MapTool::GetAreaPetConfigList(*hunting) : MapTool::Pets();
    for (int place = 0; place < pets.Count(); ++place) {
        // With 3 rows and 5 pets, places 3 and 4 are cloned; if 2 pets follow, rows 2 to 4 are
        // hidden and kept.
        if (place >= tabItems.Count()) {
            tabItems.push_back(MakeRef<HZCatchTabPetItem>(tabTemplate->Clone(tabGrid)));
            // Padding to three digits makes the names sort as text in list order: 002 comes before
            // 010.
            tabItems.back()->GetSceneNode()->SetName(Format("{0:D3}", place));
        }
        tabItems[place]->Refresh(*pets[place]);
    }
    for (int place = pets.Count(); place < tabItems.Count(); ++place) {
        tabItems[place]->SetVisible(false);
    }
    if (const Handle<Grid> grid = tabGrid->Get<Grid>()) {
        grid->RequestReposition();
    }
    // Back to where the layout put the list, which is its start; the clip goes back with it.
    if (reposition) {
        scrollView->ScrollTo(listStart, Vec2(0));
    }
}

}  // namespace wm
