#pragma once

#include "ui/framework/ui_view.h"

namespace wm {

class Label;
class LumoToggleGroup;
class Slider;

/// One page of the settings window.
class ISettingUIModule : public UIView {
public:
    using UIView::UIView;
    ~ISettingUIModule() override = default;

    /// Runs the page's open or close step, whatever its state, then shows or hides it.
    void SetVisible(bool visible);
    bool IsVisible() const { return parentGO->ActiveSelf(); }

protected:
    virtual void OnPreOpen() {}
    virtual void OnPreClose() {}
};

/// The settings that the server keeps, and how many companions of other players to show. It loads them from
/// `SettingMgr` on opening and sends the whole record on closing, if anything changed. Volumes and the
/// companion count act on the device at once.
class ChooseSettingUIModule : public ISettingUIModule {
public:
    explicit ChooseSettingUIModule(Handle<Node> node);

protected:
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void refresh();
    void MarkChanged() { isChanged = true; }
    void onGraphicsQualityValueChange(int index);
    void OnFollowPetCntChange(float value);
    void OnPlayerCntChange(float value);
    void FlipRideBikeMusic();
    void FlipProxyPlayerFollowPet();
    bool CountsAsChanged() const;
    void SendChange() const;
    int FollowPetCount() const;

    Handle<Slider> sfxSlider;
    Handle<Slider> bgSlider;
    Handle<Slider> playerCntSlider;
    Handle<Label> playerCntLabel;
    Handle<Slider> followPetCntSlider;
    Handle<Label> followPetCntLabel;
    Handle<LumoToggleGroup> qualityGroup;
    Handle<Node> rideBikeMusicMark;
    Handle<Node> proxyPlayerFollowPetMark;

    bool rideBikeMusic = false;
    bool proxyPlayerFollowPet = false;
    bool isChanged = false;

    /// Between this page's open and close steps; a close step of a page that is not open does nothing.
    bool isOpen = false;
};

/// Leads to the redeem-code and bug-report windows.
class OtherSettingUIModule : public ISettingUIModule {
public:
    explicit OtherSettingUIModule(Handle<Node> node);
};

}  // namespace wm
