/*
 * Declares the fishing module, which gets its updates from events and from its own opening hook.
 */
#pragma once

#include "ui/hud/context/main_item_btn_module.h"
#include "world/field/fishing/fishing_state.h"

namespace wm {

class MainFishRodItemContainer;
class UISpriteChangeAnim;

/// Casts with one of the player's rods, and then strikes.
class MainFishingBtnModule : public IMainItemBtnModule {
public:
    MainFishingBtnModule(MainItemButtonMgr& owner, Handle<Node> node);

    // onPreOpen also calls this directly with the current state, so it must cope with a state that
    // has not changed.
    void OnChangeFishingStateAction(eFishingState state);
    void OnChangeFishInfoAction();

protected:
    void onPreOpen() override;
    void onPreClose() override;

private:
    Handle<Node> fishingButton;
    Handle<Node> fishActionButton;
    Handle<UISpriteChangeAnim> hookSpriteChangeAnim;
    Ref<MainFishRodItemContainer> fishRodContainer;
};

}  // namespace wm
