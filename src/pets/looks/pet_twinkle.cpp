#include "pets/looks/pet_twinkle.h"

#include "engine/base/clock.h"
#include "engine/scene/node.h"
#include "pets/looks/pet_color.h"

namespace wm {

WM_COMPONENT(PetTwinkle);

void PetTwinkle::Handle(Color flashColor, Action<> onFinished) {
    Reset();
    color = flashColor;
    OnFinishedAction = std::move(onFinished);
    isFinished = false;
}

void PetTwinkle::Reset() {
    OnFinishedAction = nullptr;
    curCount = 0;
    nextTime = 0;
    isFinished = true;
    Tint(Color());
}

void PetTwinkle::Update() {
    if (!isFinished && Time::Now() >= nextTime) {
        SwitchState();
    }
}

void PetTwinkle::SwitchState() {
    Tint(isBlack ? color : Color());
    if (isBlack) {
        ++curCount;
    }
    isBlack = !isBlack;
    nextTime = Time::Now() + SHOW_TIME_INTERVAL;
    if (curCount >= SHOW_COUNT) {
        // The callback sees the last flash still on the model; a flash that it starts is reset with this one.
        const Action<> onFinished = OnFinishedAction;
        onFinished();
        Reset();
    }
}

void PetTwinkle::Tint(Color tint) {
    node->GetOrAdd<PetColor>()->SetColor(tint);
}

}  // namespace wm
