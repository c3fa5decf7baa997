#pragma once

#include <array>
#include <cstdint>

#include "engine/base/ordered_map.h"
#include "engine/base/task.h"
#include "engine/scene/node.h"

namespace wm {

class Sprite;

/// The drawing of a star grade: six main stars coloured by tier, up to six sub-stars around a centre star,
/// and the show of a step gained.
class StarPanelWidget : public Tracked {
public:
    static constexpr int kStars = 6;
    using Names = std::array<const char*, kStars>;
    using Positions = std::array<int, kStars>;

    /// By tier; the last tier repeats for any higher.
    static constexpr Names mainStarEmptySpriteNames = {"SX_baikong", "SX_lvkong",    "SX_lankong",
                                                       "SX_zikong",  "SX_chengkong", "SX_chengkong"};
    static constexpr Names mainStarSpriteNames = {"XXXG_hui1", "XXXG_lv1",    "XXXG_lan1",
                                                  "XXXG_zi1",  "XXXG_huang1", "XXXG_huang1"};
    /// Entry 0 is the unlit sub-star, then one for each tier.
    static constexpr Names subStarSpriteNames = {"SX_huizhu", "SX_baizhu", "SX_lvzhu",
                                                 "SX_lanzhu", "SX_zizhu",  "SX_chengzhu"};

    /// By maximum sub-star, the place of each slot's sprite: two or three stand evenly around the centre,
    /// any other count fills the places in order.
    static constexpr Positions kInOrder = {0, 1, 2, 3, 4, 5};
    static constexpr std::array<Positions, kStars + 1> subIndexStarMap = {
        kInOrder, kInOrder, Positions{5, 1, 3, 0, 2, 4}, Positions{5, 1, 4, 2, 0, 3}, kInOrder,
        kInOrder, kInOrder};

    /// Builds nothing when either container is missing.
    StarPanelWidget(Handle<Node> mainStarContainer, Handle<Node> subStarContainer);

    void Refresh(std::uint32_t mainStar, std::uint32_t subStar, std::uint32_t maxSubStar);

    /// Shows the start, then the step to the end.
    void PlayEffect(std::uint32_t startMainStar, std::uint32_t startSubStar, std::uint32_t startMaxSubStar,
                    std::uint32_t endMainStar, std::uint32_t endSubStar, std::uint32_t endMaxSubStar);
    bool IsPlaying() const { return effectTask.IsRunning(); }

    void Clear();
    void ClearEffect();

    /// The sprite of the sub-star sprites that slot `slot` of the drawing uses, for that maximum sub-star.
    static int remapSubStarIndex(std::uint32_t maxSubStar, int slot);

private:
    struct Step {
        std::uint32_t mainStar = 0;
        std::uint32_t subStar = 0;
        std::uint32_t maxSubStar = 0;
    };

    Task playEffectCorotinue(Step start, Step end);
    Task ShowAndWait(Handle<Node> effect);
    Task Fly(Vec3 from, Vec3 to);
    Handle<Node> MakeEffect(std::string_view name, Handle<Node> parent);
    Handle<Node> getMainStarBirthEffectGO(int tierRank);
    void StopSequence();

    bool isBuilt = false;
    std::array<Handle<Sprite>, kStars> mainStarSprites;
    std::array<Handle<Sprite>, kStars> subStarSprites;
    Handle<Sprite> subStarCombinedSprite;
    Handle<Node> mainStarContainer;
    Handle<Node> subStarBrithEffectGo;
    Handle<Node> mainStarCollectEffectGo;
    Handle<Node> mainStarUpEffectGo;
    Handle<Node> mainStarFlyPathEffectGo;
    OrderedMap<int, Handle<Node>> mainStarBrithEffectGoDict;
    TaskHandle effectTask;
};

}  // namespace wm
