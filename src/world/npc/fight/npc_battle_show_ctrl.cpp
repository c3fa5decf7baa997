/*
 * Runs the flash of a character model as a coroutine that writes a mask colour to the model's
 * materials frame by frame. Enabling the component gathers the materials, sets "IsShow" on the
 * first running animator and starts the flow; disabling stops it. ShowOutline is a separate fade
 * that its caller starts, and it writes the outline colour instead of the mask.
 */
#include "world/npc/fight/npc_battle_show_ctrl.h"

#include "engine/anim/animator.h"
#include "engine/base/clock.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {

WM_COMPONENT(NPCBattleShowCtrl);

namespace {

constexpr float kWhiteSeconds = 0.15F;
constexpr float kDarkenSeconds = 0.2F;
constexpr float kDarkSeconds = 0.3F;
constexpr float kFlashUpSeconds = 0.02F;
constexpr float kFlashHeldSeconds = 0.05F;
constexpr float kDarkenAgainSeconds = 0.05F;
constexpr float kEndSeconds = 0.1F;

// Linear in all four channels, alpha included, so a fade between the default masks also changes
// the mask's alpha from 1 to 0.
Color Mix(Color from, Color to, float share) {
    return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share,
            from.b + (to.b - from.b) * share, from.a + (to.a - from.a) * share};
}

}  // namespace

void NPCBattleShowCtrl::OnEnable() {
    GetMaterails();
    for (const Handle<Animator>& found : node->GetAllInChildren<Animator>(false)) {
        if (found->IsActiveAndEnabled()) {
            animator = found;
            break;
        }
    }
    if (animator) {
        animator->SetBool("IsShow", true);
    }
    // Two flows at once would write different colours to the same materials, so the old one ends
    // before the new one starts.
    show.Stop();
    show = StartTask(ShowFlow());
}

void NPCBattleShowCtrl::OnDisable() {
    show.Stop();
}

List<Ref<Material>> NPCBattleShowCtrl::AllMaterials() const {
    List<Ref<Material>> materials;
    for (const Handle<Renderable>& renderer : node->GetAllInChildren<Renderable>()) {
        materials.Append(renderer->GetMaterials());
    }
    return materials;
}

// Those of earlier enables stay in the list.
void NPCBattleShowCtrl::GetMaterails() {
    matList.Append(AllMaterials());
}

// Reaches only the materials gathered on enable, whereas SetOutline looks up the current ones at
// each call.
void NPCBattleShowCtrl::SetColor(Color color) {
    for (const Ref<Material>& material : matList) {
        material->maskColor = color;
    }
}

void NPCBattleShowCtrl::SetOutline(Color color) {
    SetOutline(AllMaterials(), color);
}

void NPCBattleShowCtrl::SetOutline(const List<Ref<Material>>& materials, Color color) {
    for (const Ref<Material>& material : materials) {
        material->outlineColor = color;
    }
}

// The steps add up to 0.87 seconds, a little more in practice because each fade ends on a frame
// boundary.
Task NPCBattleShowCtrl::ShowFlow() {
    SetColor(maskWhite);
    co_await Seconds(kWhiteSeconds);
    co_await FadeToBlack(kDarkenSeconds);
    co_await Seconds(kDarkSeconds);
    co_await FadeToWhite(kFlashUpSeconds);
    co_await Seconds(kFlashHeldSeconds);
    co_await FadeToBlack(kDarkenAgainSeconds);
    co_await Seconds(kEndSeconds);
}

Task NPCBattleShowCtrl::Fade(Color from, Color to, float duration) {
    const double start = Time::Now();
    for (auto elapsed = 0.0F; elapsed < duration; elapsed = static_cast<float>(Time::Now() - start)) {
        // Progress follows the clock, not the frame count. Fading white to black over 0.2 seconds,
        // 0.05 seconds in gives a share of 0.25 and a mask of 0.75 in each channel.
        SetColor(Mix(from, to, elapsed / duration));
        co_await NextFrame();
    }
    // The loop ends before the share reaches 1, so the exact end colour is set here. A duration of
    // zero skips the loop and jumps straight to it.
    SetColor(to);
}

Task NPCBattleShowCtrl::FadeToBlack(float duration) {
    return Fade(maskWhite, maskBlack, duration);
}

Task NPCBattleShowCtrl::FadeToWhite(float duration) {
    return Fade(maskBlack, maskWhite, duration);
}

// The outline stays at the last colour it was given; there is no final step.
// The materials are gathered once, not on every frame of the fade.
Task NPCBattleShowCtrl::ShowOutline(float duration) {
    const List<Ref<Material>> materials = AllMaterials();
    for (const Ref<Material>& material : materials) {
        material->glowScale = 0;
    }
    const double start = Time::Now();
    for (auto elapsed = 0.0F; elapsed < duration; elapsed = static_cast<float>(Time::Now() - start)) {
        SetOutline(materials, Mix(maskWhite, outlineColor, elapsed / duration));
        co_await NextFrame();
    }
}

void NPCBattleShowCtrl::Describe(Fields& fields) {
    fields.Add("outlineColor", outlineColor);
    fields.Add("maskBlack", maskBlack);
    fields.Add("maskWhite", maskWhite);
}

}  // namespace wm
