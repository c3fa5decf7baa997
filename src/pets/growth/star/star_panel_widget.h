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
    static int SubStarPosition(std::uint32_t maxSubStar, int slot);

private:
    struct Step {
        std::uint32_t mainStar = 0;
        std::uint32_t subStar = 0;
        std::uint32_t maxSubStar = 0;
    };

    Task EffectSequence(Step start, Step end);
    Task ShowAndWait(Handle<Node> effect);
    Task Fly(Vec3 from, Vec3 to);
    Handle<Node> MakeEffect(std::string_view name, Handle<Node> parent);
    Handle<Node> GetBirthEffect(int tierRank);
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
