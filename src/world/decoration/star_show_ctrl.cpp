/*
 * Lights one star whenever a countdown runs out, until the level is reached.
 */
#include "world/decoration/star_show_ctrl.h"

#include "engine/base/clock.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {

WM_COMPONENT(StarShowCtrl);

void StarShowCtrl::SetLevel(int value) {
    Reset();
    // Must follow Reset, which zeroes the level. The clamp keeps Update's index inside the list.
    level = std::clamp(value, 0, stars.Count());
}

void StarShowCtrl::Reset() {
    level = 0;
    currentLevel = 0;
    currentDelay = 0;
    isEnd = false;
    for (const Handle<Node>& star : stars) {
        if (star) {
            star->SetActive(false);
        }
    }
}

void StarShowCtrl::Describe(Fields& fields) {
    fields.Add("stars", stars);
    fields.Add("delay", delay);
}

void StarShowCtrl::Update() {
    currentDelay -= Time::DeltaTime();
    if (isEnd || currentDelay > 0) {
        return;
    }
    currentDelay = delay;
    // At level 2, two rounds light stars and the third ends the show.
    isEnd = currentLevel == level;
    if (!isEnd) {
        stars[currentLevel++]->SetActive(true);
    }
}

}  // namespace wm
