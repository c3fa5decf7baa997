/*
 * Tints the materials below a node that have a colour property, remembering their own colours so
 * that the default colour can bring them back. A tint arrives by a direct call, by a timed blend
 * or by setting the field, which the next update applies.
 */
#include "pets/looks/pet_color.h"

#include "engine/base/clock.h"
#include "engine/render/renderable.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

constexpr char kColorProperty[] = "_Color";

}  // namespace

WM_COMPONENT(PetColor);

void PetColor::Describe(Fields& fields) {
    fields.Add("color", color);
}

void PetColor::Update() {
    if (curColor != color) {
        SetColor(color);
    }
}

void PetColor::RecordOwnColors() {
    // Runs once and before the first tint, even if SetColor comes before Awake; otherwise a tint
    // would be recorded as an own colour.
    if (std::exchange(isInited, true)) {
        return;
    }
    for (const Handle<Renderable>& renderer : node->GetAllInChildren<Renderable>()) {
        const Ref<Material> material = renderer->SharedMaterial();
        if (material && material->HasProperty(kColorProperty)) {
            rendererOriginColorDict.push_back({renderer, material->GetColor(kColorProperty)});
        }
    }
}

void PetColor::SetColor(Color value) {
    RecordOwnColors();
    // Set before the early return, or the next update would bring the older wanted tint back.
    color = value;
    if (curColor == value) {
        return;
    }
    for (const auto& [renderer, own] : rendererOriginColorDict) {
        if (renderer) {
            renderer->GetMaterial()->SetColor(kColorProperty, value == Color() ? own : value);
        }
    }
    curColor = value;
}

Task PetColor::Blend(Color from, Color to, float seconds) {
    const double start = Time::Now();
    while (Time::Now() - start < seconds) {
        SetColor(Lerp(from, to, static_cast<float>(Time::Now() - start) / seconds));
        co_await NextFrame();
    }
    // Ends exactly on the target. With zero seconds the loop is skipped, so nothing is divided by
    // zero.
    SetColor(to);
}

}  // namespace wm
