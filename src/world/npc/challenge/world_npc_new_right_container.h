#pragma once

#include <cstdint>
#include <string>

#include "engine/base/ref.h"
#include "items/rewards/reward_cells.h"
#include "ui/framework/ui_grid_template.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgNpcFightInfoRes;
}

namespace wm {

class Button;
class Label;
class Sprite;
struct NpcConfig;
struct NpcFightConfig;

/// The chosen trainer's stars, fights left, line-up, sweep rewards and cost, with the buttons that act on
/// them. Always its normal difficulty.
class WorldNpcNewRightContainer : public UIView {
public:
    static constexpr int kStarCount = 3;
    static constexpr int kPetSlots = 6;

    explicit WorldNpcNewRightContainer(Handle<Node> node);

    /// None hides the panel; a reply for an NPC without a row or normal fight leaves it as it is.
    void Refresh(const Ref<MSG::MsgNpcFightInfoRes>& fightInfo);
    void SetVisible(bool visible);

private:
    using RewardGrid = UIGridTemplate<int, RewardItemGridWidget>;

    void ShowStars(std::uint32_t stars);
    void ShowPets();
    void ShowRewards();
    void ShowButtons(bool isBuyOffered);

    void OnFormation();
    void OnAuto(bool isTen);
    void OnReset();
    void OnChallenge();
    bool PassesQuestGates();
    static void OfferQuestWalk(const std::string& questTitle);

    Handle<Sprite> npcHeadSprite;
    Handle<Label> fightCountLabel;
    Handle<Sprite> starSprites[kStarCount];
    Handle<Label> starInfoLabels[kStarCount];
    Handle<Label> petCountLimitLabel;
    Handle<Sprite> petHeadSprites[kPetSlots];
    Handle<Sprite> petQualitySprites[kPetSlots];
    Ref<RewardGrid> rewardGrid;
    Handle<Sprite> autoButtonSprite;
    Handle<Sprite> autoTenButtonSprite;
    Handle<Label> autoNumberLabel;
    Handle<Node> resetButton;
    Handle<Node> challengeButton;
    Handle<Label> costPowerTypeLabel;
    Handle<Label> costPowerLabel;

    Ref<NpcConfig> npcConfig;
    Ref<NpcFightConfig> npcFightCfg;
    Ref<MSG::MsgNpcFightInfoRes> msgNpcFightInfoRes;
    bool isThreeStar = false;
};

}  // namespace wm
