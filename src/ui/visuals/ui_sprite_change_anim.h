#pragma once

#include <string>

#include "engine/base/list.h"
#include "engine/scene/component.h"

namespace wm {

class Sprite;

/// Cycles a sprite, by default its node's own, through a list of names. Fields: spriteNameList,
/// changeTimeInterval, uiSprite, isEnable.
class UISpriteChangeAnim : public Component {
public:
    /// Stopping goes back to the first name.
    void SetEnable(bool valid);

    void Describe(Fields& fields) override;
    void Update() override;

private:
    void Show(int index);

    List<std::string> spriteNameList;
    float changeTimeInterval = 1;
    Handle<Sprite> uiSprite;
    bool isEnable = true;
    double nextChangeTime = 0;
    int spriteIndex = 0;
};

}  // namespace wm
