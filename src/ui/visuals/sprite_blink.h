#pragma once

#include <string>

#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace wm {

class Animator;
class Material;

/// Blinks a pet's eyes, and screws them up when it is hit or faints. Their texture holds four looks, one
/// under the other. Fields: eyes, isOpen, speed.
class SpriteBlink : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    void Reset();
    void Blink(int row);

    // Each advances its show by one frame and returns the row to show.
    int BlinkIdle();
    int BlinkDamage();
    int BlinkDie();

    List<Handle<Node>> eyes;
    bool isOpen = false;
    float speed = 5;

    Handle<Animator> animator;
    List<Ref<Material>> eyeMats;
    Vec2 originOffset;
    std::string preState;
    float curTime = 0;
    float countTime = 0;
    bool isInit = true;
};

}  // namespace wm
