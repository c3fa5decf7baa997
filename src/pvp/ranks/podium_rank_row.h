#pragma once

#include <cstdint>
#include <string>

#include "ui/framework/ui_view.h"

namespace wm {

class Label;
class Sprite;

/// The trainer row of the arena's and the cross-server league's rank lists: a medal on the podium or the
/// place written out, head, level, name and points.
class PodiumRankRow : public UIView {
public:
    static constexpr std::uint32_t kMedals = 3;

    explicit PodiumRankRow(Handle<Node> node);

    void ShowTrainer(std::uint32_t head, std::uint32_t level, const std::string& name, std::uint32_t points);

    /// The medal of `rank` lights when it has one; `onPodium` chooses between the podium and `placeText`.
    void ShowRank(std::uint32_t rank, bool onPodium, const std::string& placeText);

private:
    Handle<Node> top3Widget;
    List<Handle<Node>> rankSpriteDict;
    Handle<Node> otherRankWidget;
    Handle<Label> rankLabel;
    Handle<Sprite> headSprite;
    Handle<Label> lvLabel;
    Handle<Label> nameLabel;
    Handle<Label> arenaPointLabel;
};

}  // namespace wm
