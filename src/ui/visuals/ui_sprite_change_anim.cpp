/*
 * Shows the next name whenever its time has come, and wraps round at the end of the list.
 * spriteIndex is the name to show next, not the one on screen.
 */
#include "ui/visuals/ui_sprite_change_anim.h"

#include "engine/base/clock.h"
#include "engine/gui/sprite.h"
#include "engine/scene/fields.h"

namespace wm {

WM_COMPONENT(UISpriteChangeAnim);

void UISpriteChangeAnim::Describe(Fields& fields) {
    fields.Add("spriteNameList", spriteNameList);
    fields.Add("changeTimeInterval", changeTimeInterval);
    fields.Add("uiSprite", uiSprite);
    fields.Add("isEnable", isEnable);
}

void UISpriteChangeAnim::SetEnable(bool valid) {
    isEnable = valid;
    if (valid) {
        // Makes the next Update show a name at once instead of waiting out an old interval.
        nextChangeTime = 0;
    } else {
        spriteIndex = 0;
        Show(0);
    }
}

void UISpriteChangeAnim::Update() {
    if (!isEnable || spriteNameList.empty() || nextChangeTime > Time::Now()) {
        return;
    }
    Show(spriteIndex);
    // With three names the index runs 0, 1, 2, 0; the early return above keeps an empty list from
    // dividing by zero.
    spriteIndex = (spriteIndex + 1) % spriteNameList.Count();
    nextChangeTime = Time::Now() + changeTimeInterval;
}

void UISpriteChangeAnim::Show(int index) {
    const Handle<Sprite> sprite = uiSprite ? uiSprite : node->Get<Sprite>();
    // SetEnable can get here with an empty list, hence the index check.
    if (sprite && spriteNameList.HasIndex(index)) {
        sprite->SetSpriteName(spriteNameList[index]);
    }
}

}  // namespace wm
