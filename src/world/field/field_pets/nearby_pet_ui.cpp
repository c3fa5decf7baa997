/*
 * Binds the cells and the sliding panel once in OnInitUICtrl, after which the button moves the
 * panel through Slide. Each cell is filled and emptied on its own through NearbyPetItem,
 * independent of whether the panel is open.
 */
#include "world/field/field_pets/nearby_pet_ui.h"

#include "engine/base/format.h"
#include "engine/gui/sprite.h"
#include "engine/tween/transform_tweens.h"
#include "pets/tables/pet_config.h"

namespace wm {

WM_WINDOW(NearbyPetUI);

NearbyPetItem::NearbyPetItem(Handle<Node> node, int index)
    : UIView(std::move(node)), index(index), petSprite(Bind<Sprite>("PetSprite")) {
    for (int foot = 0; foot < kFootprints; ++foot) {
        // The nodes count from 1 and the array from 0, so entry 0 holds FootSprite1.
        footSpriteList[foot] = BindNode(Format("FootContainer/FootSprite{0}", foot + 1));
    }
}

void NearbyPetItem::Refreah(int footprints, std::uint32_t petCfgId) {
    // Clearing first means that a rejected count or species leaves no footprints of the previous
    // pet. A count of 2 then lights the first two and leaves the third off.
    Clear();
    if (footprints < 1 || footprints > kFootprints ||
        !PetConfigMgr::Instance().GetConfig(static_cast<int>(petCfgId))) {
        return;
    }
    for (int foot = 0; foot < footprints; ++foot) {
        footSpriteList[foot]->SetActive(true);
    }
}

void NearbyPetItem::Clear() {
    for (const Handle<Node>& foot : footSpriteList) {
        foot->SetActive(false);
    }
    petSprite->SetSpriteName({});
}

int NearbyPetItem::ShownFootprints() const {
    return static_cast<int>(
        std::ranges::count_if(footSpriteList, [](const auto& foot) { return foot->ActiveSelf(); }));
}

void NearbyPetUI::OnInitUICtrl() {
    for (int index = 1; index <= kCells; ++index) {
        nearPetItemList[index - 1] =
            MakeRef<NearbyPetItem>(BindNode(Format("Container/PetContainer/NearPetWidget{0}", index)), index);
    }
    arrowSprite = BindNode("Container/HideAndShowButton/ArrowSprite");
    tweenPos = Bind<TweenPosition>("Container/PetContainer");
    OnClick("Container/HideAndShowButton", [this] { Slide(); });
}

void NearbyPetUI::Slide() {
    // isExpand still tells the state before the click, so an open panel plays forward to close.
    // The arrow below uses the new value and is mirrored vertically while closed.
    if (isExpand) {
        tweenPos->PlayForward();
    } else {
        tweenPos->PlayReverse();
    }
    isExpand = !isExpand;
    arrowSprite->SetLocalScale({1, isExpand ? 1 : -1, 1});
}

}  // namespace wm
