/*
 * Looks up the star and background nodes by number once, then shows the first few of each on
 * request. Over no node the lists stay empty and both calls do nothing.
 */
#include "social/player/player_star_container.h"

#include "engine/base/format.h"

namespace wm {

PlayerStarContainer::PlayerStarContainer(Handle<Node> node) : UIView(std::move(node)) {
    if (!parentGO) {
        return;
    }
    for (int star = 1; star <= kStars; ++star) {
        starSpriteList.push_back(BindNode(Format("EnableStarContainer/StarSprite{0}", star)));
        starBgSpriteList.push_back(BindNode(Format("EnableStarContainer/StarBgSprite{0}", star)));
    }
}

void PlayerStarContainer::Refresh(int totalStar, int showStar) {
    for (int star = 1; star <= starSpriteList.Count(); ++star) {
        // Refresh(4, 2) shows backgrounds 1 to 4 and stars 1 and 2.
        starSpriteList[star - 1]->SetActive(star <= showStar);
        starBgSpriteList[star - 1]->SetActive(star <= totalStar);
    }
}

void PlayerStarContainer::SetActive(bool active) {
    if (parentGO) {
        parentGO->SetActive(active);
    }
}

}  // namespace wm
