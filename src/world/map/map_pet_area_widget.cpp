/*
 * Fills a popup with the distinct pets of one area, spread over ten prepared places, and picks an
 * icon for the share already caught. Both ShowUI overloads end in Show and differ only in the area
 * picture they pass. Show makes the widget visible last, once its contents are set.
 */
#include "world/map/map_pet_area_widget.h"

#include "core/random_tool.h"
#include "engine/gui/sprite.h"
#include "pets/pet_tool.h"
#include "world/map/map_tool.h"

namespace wm {
namespace {

constexpr int kPetPlaces = 10;

// A limit belongs to the band above it: 7 of 10 gives Map_PetRateIcon70, 4 of 5 gives
// Map_PetRateIcon90, and only a full share gives Map_PetRateIcon100.
const char* RatioSprite(float share) {
    if (share < 0.7F) {
        return "Map_PetRateIcon0";
    }
    if (share < 0.8F) {
        return "Map_PetRateIcon70";
    }
    return share < 1 ? "Map_PetRateIcon90" : "Map_PetRateIcon100";
}

}  // namespace

MapPetAreaWidget::MapPetAreaWidget(Handle<Node> node)
    : UIView(std::move(node)),
      petAreaSprite(Bind<Sprite>("AreaSprite")),
      collectAreaRatioSprite(Bind<Sprite>("InfoButton/PetRatioSprite")),
      collectInfoWidget(BindNode("PetCollectInfoContainer")) {
    for (int place = 1; place <= kPetPlaces; ++place) {
        petPosSpriteList.push_back(Bind<Sprite>(Format("PetPosContainer/Pet{0}Sprite", place)));
    }
    OnClick("InfoButton", [this] { collectInfoWidget->SetActive(!collectInfoWidget->ActiveSelf()); });
    OnClick("BlurButton", [this] { SetVisible(false); });
}

void MapPetAreaWidget::ShowUI(const PetAreaConfig& area) {
    Show(area, "ScenePetMap_1");
}

void MapPetAreaWidget::ShowUI(const FishAreaConfig& area) {
    Show(area, "ScenePetMap_5");
}

void MapPetAreaWidget::SetVisible(bool visible) {
    parentGO->SetActive(visible);
    // Closed on showing as well as on hiding, so details left open for one area do not appear with
    // the next.
    collectInfoWidget->SetActive(false);
}

void MapPetAreaWidget::Show(const WildAreaConfig& area, std::string picture) {
    // The next area may have fewer pets, and places it does not use would still show the last
    // area's.
    for (const Handle<Sprite>& sprite : petPosSpriteList) {
        sprite->GetNode()->SetActive(false);
    }
    const MapTool::Pets pets = MapTool::GetNoDuplicatePetList(area.PetAreaPetCfgMgr);
    const auto places = RandomTool::GetListNumberValue(petPosSpriteList, pets.Count());
    // A float, so that the division below keeps its fraction: 3 of 4 gives 0.75 and not 0.
    float caughtCount = 0;
    for (int index = 0; index < std::min(pets.Count(), places.Count()); ++index) {
        const bool caught = MapTool::IsCaught(pets[index]->PetId);
        PetTool::SetPetDexIcon(places[index], pets[index]->GetPetConfig());
        places[index]->GetNode()->SetActive(true);
        places[index]->SetGrey(!caught);
        caughtCount += caught ? 1 : 0;
    }
    // An area without pets counts as 0, which avoids dividing zero by zero.
    collectAreaRatioSprite->SetSpriteName(RatioSprite(pets.empty() ? 0 : caughtCount / pets.Count()));
    petAreaSprite->SetSpriteName(std::move(picture));
    SetVisible(true);
}

}  // namespace wm
