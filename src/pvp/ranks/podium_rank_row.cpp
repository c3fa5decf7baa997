/*
 * Fills a rank row in two independent steps: ShowTrainer writes the player's details, and ShowRank
 * switches between the medal podium and the written place.
 */
#include "pvp/ranks/podium_rank_row.h"

#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "ui/common_ui_tool.h"

namespace wm {

PodiumRankRow::PodiumRankRow(Handle<Node> node) : UIView(std::move(node)) {
    top3Widget = BindNode("RankContainer/Top3Container");
    for (std::uint32_t medal = 1; medal <= kMedals; ++medal) {
        // Medal n lands at index n - 1, which ShowRank relies on.
        rankSpriteDict.push_back(BindNode(Format("RankContainer/Top3Container/RankSprite{0}", medal)));
    }
    otherRankWidget = BindNode("RankContainer/OtherContainer");
    rankLabel = Bind<Label>("RankContainer/OtherContainer/RankLabel");
    headSprite = Bind<Sprite>("HeadBgSprite/HeadSprite");
    lvLabel = Bind<Label>("LvTitleLabel/LvLabel");
    nameLabel = Bind<Label>("NameLabel");
    arenaPointLabel = Bind<Label>("FightPointLabel");
}

void PodiumRankRow::ShowTrainer(std::uint32_t head, std::uint32_t level, const std::string& name,
                                std::uint32_t points) {
    CommonUITool::SetPlayerHeadSprite(headSprite, head);
    lvLabel->SetText(std::to_string(level));
    nameLabel->SetText(name);
    arenaPointLabel->SetText(std::to_string(points));
}

// The caller decides onPodium separately from the rank, so a podium row with a rank outside 1 to 3
// shows neither medal nor text.
void PodiumRankRow::ShowRank(std::uint32_t rank, bool onPodium, const std::string& placeText) {
    top3Widget->SetActive(onPodium);
    otherRankWidget->SetActive(!onPodium);
    // Sets all three medals each time, so a reused row loses its old one. Rank 2 lights index 1
    // only.
    for (std::uint32_t place = 1; place <= kMedals; ++place) {
        rankSpriteDict[static_cast<int>(place) - 1]->SetActive(place == rank);
    }
    rankLabel->SetText(placeText);
}

}  // namespace wm
