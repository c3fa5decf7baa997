/*
 * Draws a pet's star grade on named child sprites and plays the animated step from one grade to
 * the next. The constructor finds the sprites and sets isBuilt, without which Refresh, PlayEffect
 * and Clear do nothing. Refresh turns the three grade numbers into sprite names; PlayEffect draws
 * the start with it, then runs a coroutine that shows the effect nodes one after another and
 * finishes with Refresh on the end grade. effectTask holds the running sequence, and Refresh and
 * Clear stop it, so a new drawing replaces a show in progress.
 */
#include "pets/growth/star/star_panel_widget.h"

#include <algorithm>

#include "core/co_delegator.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/gui/sprite.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/effects/effect_tool.h"

namespace wm {
namespace {

constexpr std::array kBirthEffects = {"UI_PetStarCenterWhite", "UI_PetStarCenterGreen",
                                      "UI_PetStarCenterBlue", "UI_PetStarCenterPurple",
                                      "UI_PetStarCenterOrange"};

constexpr float kFlightSeconds = 0.5F;
constexpr std::size_t kLastTier = StarPanelWidget::mainStarSpriteNames.size() - 1;

// Six main stars share a tier, counted from 0: grades 1 to 6 give 0, grade 7 gives (7 - 1) / 6 =
// 1, and grade 31 gives 5, the last tier. The subtraction is signed so that grade 0 does not wrap
// to a huge number; it gives tier 0 too.
std::size_t TierOf(std::uint32_t mainStar) {
    const auto tier = (static_cast<std::int32_t>(mainStar) - 1) / StarPanelWidget::kStars;
    return std::clamp<std::size_t>(static_cast<std::size_t>(std::max(tier, 0)), 0, kLastTier);
}

// Grades above the tables' thirty stars light their sub-stars as the top tier does.
std::string_view LitSubStar(std::size_t tier) {
    // Entry 0 is the unlit picture, hence the shift by one: tier 0 reads entry 1 and tier 4 entry
    // 5. Tier 5 would read entry 6, past the end, so the index is capped.
    return StarPanelWidget::subStarSpriteNames[std::min(tier + 1,
                                                        StarPanelWidget::subStarSpriteNames.size() - 1)];
}

void SetName(const Handle<Sprite>& sprite, std::string_view name) {
    sprite->SetSpriteName(std::string(name));
}

// An effect that could not be made is an empty handle, so it is skipped here.
void Hide(const Handle<Node>& effect) {
    if (effect) {
        effect->SetActive(false);
    }
}

}  // namespace

StarPanelWidget::StarPanelWidget(Handle<Node> mainStarContainer, Handle<Node> subStarContainer)
    : mainStarContainer(mainStarContainer) {
    if (!mainStarContainer || !subStarContainer) {
        return;
    }
    // Sprite names count from 1 in both containers; StarSprite0 in the sub-star container is the
    // centre star, fetched separately below.
    for (int index = 0; index < kStars; ++index) {
        const std::string name = Format("StarSprite{0}", index + 1);
        mainStarSprites[index] = mainStarContainer->Get<Sprite>(name);
        subStarSprites[index] = subStarContainer->Get<Sprite>(name);
    }
    subStarCombinedSprite = subStarContainer->Get<Sprite>("StarSprite0");
    const auto isFound = [](const Handle<Sprite>& sprite) { return static_cast<bool>(sprite); };
    // One missing sprite leaves the whole widget unbuilt, which lets the drawing code use the
    // sprite handles without checking each. The effects are not part of this test, so they are
    // checked where they are used.
    isBuilt = subStarCombinedSprite && std::ranges::all_of(mainStarSprites, isFound) &&
              std::ranges::all_of(subStarSprites, isFound);
    if (!isBuilt) {
        return;
    }
    subStarBrithEffectGo = MakeEffect("UI_PetStarLight", mainStarContainer);
    mainStarCollectEffectGo = MakeEffect("UI_PetStarCenter", subStarCombinedSprite->GetNode());
    mainStarUpEffectGo = MakeEffect("UI_PetStarUp", mainStarContainer);
    mainStarFlyPathEffectGo = MakeEffect("UI_PetStarPath", mainStarContainer);
}

int StarPanelWidget::remapSubStarIndex(std::uint32_t maxSubStar, int slot) {
    // The slot has to lie in 0 to 5, the bounds of the array. With a maximum of 2, slots 0, 1 and
    // 2 go to sprites 5, 1 and 3; a maximum above 6 has no entry and takes the places in order.
    const auto& positions = maxSubStar < subIndexStarMap.size() ? subIndexStarMap[maxSubStar] : kInOrder;
    return positions[slot];
}

void StarPanelWidget::Refresh(std::uint32_t mainStar, std::uint32_t subStar, std::uint32_t maxSubStar) {
    if (!isBuilt) {
        return;
    }
    // Stopping comes first, or a running sequence could go on changing the sprites named below.
    StopSequence();
    const std::size_t tier = TierOf(mainStar);
    // The stars lit within the tier: grade 6 lights six, grade 7 lights one of the next tier.
    // Grade 0 is set apart because 0 - 1 would wrap in unsigned arithmetic.
    const std::uint32_t lit = mainStar == 0 ? 0 : (mainStar - 1) % kStars + 1;
    for (int index = 0; index < kStars; ++index) {
        SetName(mainStarSprites[index],
                std::cmp_less(index, lit) ? mainStarSpriteNames[tier] : mainStarEmptySpriteNames[tier]);
    }
    // Each row of the map is a permutation, so the loop reaches all six sprites once and also
    // hides those left over from an earlier maximum.
    for (int slot = 0; slot < kStars; ++slot) {
        const Handle<Sprite>& sprite = subStarSprites[remapSubStarIndex(maxSubStar, slot)];
        // Slots 0 to maxSubStar are shown, one more than the maximum: a maximum of 2 shows three
        // sub-stars. The extra one is lit during the step that completes the set. A maximum of 0
        // shows none.
        const bool isShown = maxSubStar != 0 && std::cmp_less_equal(slot, maxSubStar);
        sprite->GetNode()->SetActive(isShown);
        if (isShown) {
            SetName(sprite,
                    std::cmp_less_equal(slot + 1, subStar) ? LitSubStar(tier) : subStarSpriteNames[0]);
        }
    }
    const bool isCentreLit = subStar == kStars && maxSubStar != 0;
    SetName(subStarCombinedSprite, isCentreLit ? mainStarSpriteNames[tier] : mainStarEmptySpriteNames[tier]);
}

void StarPanelWidget::PlayEffect(std::uint32_t startMainStar, std::uint32_t startSubStar,
                                 std::uint32_t startMaxSubStar, std::uint32_t endMainStar,
                                 std::uint32_t endSubStar, std::uint32_t endMaxSubStar) {
    if (!isBuilt) {
        return;
    }
    // Drawing the start also stops an earlier sequence, so effectTask is free for the new one.
    Refresh(startMainStar, startSubStar, startMaxSubStar);
    effectTask = CoDelegator::Coroutine(playEffectCorotinue({startMainStar, startSubStar, startMaxSubStar},
                                                            {endMainStar, endSubStar, endMaxSubStar}),
                                        this);
}

// Gives the sprites their unlit names but leaves the visibility of the sub-stars as the last
// Refresh set it.
void StarPanelWidget::Clear() {
    if (!isBuilt) {
        return;
    }
    for (const Handle<Sprite>& sprite : mainStarSprites) {
        SetName(sprite, mainStarEmptySpriteNames[0]);
    }
    for (const Handle<Sprite>& sprite : subStarSprites) {
        SetName(sprite, subStarSpriteNames[0]);
    }
    SetName(subStarCombinedSprite, subStarSpriteNames[0]);
    StopSequence();
}

void StarPanelWidget::ClearEffect() {
    for (const Handle<Node>& effect :
         {subStarBrithEffectGo, mainStarCollectEffectGo, mainStarUpEffectGo, mainStarFlyPathEffectGo}) {
        Hide(effect);
    }
    for (const Handle<Node>& effect : mainStarBrithEffectGoDict.Values()) {
        Hide(effect);
    }
}

void StarPanelWidget::StopSequence() {
    if (effectTask.IsRunning()) {
        effectTask.Stop();
        // ShowAndWait and Fly hide their effect only after their wait, so a sequence stopped
        // halfway would leave it on screen.
        ClearEffect();
    }
    effectTask = {};
}

Task StarPanelWidget::playEffectCorotinue(Step start, Step end) {
    std::uint32_t subStar = end.subStar;
    // A sub-star count of 0 at the end means the set was completed and started again, so the star
    // to light is the last shown one. From a maximum of 2 that is number 3, slot 2, which the map
    // puts on sprite 3.
    if (subStar == 0) {
        subStar = std::min<std::uint32_t>(start.maxSubStar + 1, kStars);
    }
    // Counted from 1, as the birth effects are, and taken from the start grade. The target star
    // comes from the end grade: going from 6 to 7 gives rank 1 and main star index 0.
    const std::size_t spriteTier = TierOf(start.mainStar) + 1;
    const int nextIndex = static_cast<int>((std::max(end.mainStar, 1U) - 1) % kStars);
    if (start.maxSubStar != 0 && subStar >= 1) {
        const Handle<Sprite>& lit =
            subStarSprites[remapSubStarIndex(start.maxSubStar, static_cast<int>(subStar) - 1)];
        if (subStarBrithEffectGo) {
            // One effect node serves all sub-stars, so it is moved to the star being lit before it
            // plays. The star changes its picture only after the effect has ended, or at once when
            // there is no effect.
            subStarBrithEffectGo->SetParent(lit->GetNode());
            co_await ShowAndWait(subStarBrithEffectGo);
        }
        SetName(lit, LitSubStar(spriteTier - 1));
    }
    // A new main star plays in a fixed order: the shown sub-stars go dark, the centre gathers, the
    // birth effect plays, the path flies to the new star and the star flares.
    if (end.mainStar != start.mainStar) {
        for (int slot = 0; slot < kStars; ++slot) {
            if (start.maxSubStar != 0 && std::cmp_less_equal(slot, start.maxSubStar)) {
                SetName(subStarSprites[remapSubStarIndex(start.maxSubStar, slot)], subStarSpriteNames[0]);
            }
        }
        co_await ShowAndWait(mainStarCollectEffectGo);
        co_await ShowAndWait(getMainStarBirthEffectGO(static_cast<int>(spriteTier)));
        co_await Fly(subStarCombinedSprite->GetNode()->Position(),
                     mainStarSprites[nextIndex]->GetNode()->Position());
        if (mainStarUpEffectGo) {
            mainStarUpEffectGo->SetParent(mainStarSprites[nextIndex]->GetNode());
            co_await ShowAndWait(mainStarUpEffectGo);
        }
    }
    // Puts every sprite in its final state, whatever the steps above changed or skipped.
    Refresh(end.mainStar, end.subStar, end.maxSubStar);
}

Task StarPanelWidget::ShowAndWait(Handle<Node> effect) {
    // Without the effect the wait is skipped as well, and the sequence moves straight on.
    if (!effect) {
        co_return;
    }
    effect->SetActive(true);
    co_await Seconds(EffectTool::GetEffectMaxDuration(effect));
    effect->SetActive(false);
}

Task StarPanelWidget::Fly(Vec3 from, Vec3 to) {
    const Handle<Node> path = mainStarFlyPathEffectGo;
    if (!path) {
        co_return;
    }
    path->SetPosition(from);
    path->SetActive(true);
    // Moves in a straight line at even speed: 0.25 seconds in, the node is halfway. Time is added
    // after each frame's wait, so the first position is the start itself, and the node is hidden
    // once the time is up.
    for (float elapsed = 0; elapsed < kFlightSeconds; elapsed += Time::DeltaTime()) {
        path->SetPosition(from + (to - from) * std::clamp(elapsed / kFlightSeconds, 0.0F, 1.0F));
        co_await NextFrame();
    }
    path->SetActive(false);
}

Handle<Node> StarPanelWidget::MakeEffect(std::string_view name, Handle<Node> parent) {
    const Handle<Node> effect = UILogicToolMgr::Instance().GetUIEffect(name, name);
    if (effect) {
        // The parent is used unchecked when the effect exists, so it must be set. Effects start
        // hidden and show only when the sequence turns them on.
        effect->SetParent(parent);
        effect->SetLayerRecursively(parent->Layer());
        effect->SetActive(false);
    }
    return effect;
}

Handle<Node> StarPanelWidget::getMainStarBirthEffectGO(int tierRank) {
    // Effects are made on first use and kept by rank. An empty handle fails this test, so an
    // effect that could not be made is asked for again next time.
    if (const Handle<Node> kept = mainStarBrithEffectGoDict.Get(tierRank)) {
        return kept;
    }
    // Rank 1 takes the first of five names, and rank 6 would be index 5, so it is held at 4, the
    // orange one.
    const std::size_t index = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(tierRank, 1)) - 1, 0,
                                                      kBirthEffects.size() - 1);
    const Handle<Node> effect = MakeEffect(kBirthEffects[index], subStarCombinedSprite->GetNode());
    mainStarBrithEffectGoDict.Set(tierRank, effect);
    return effect;
}

}  // namespace wm
