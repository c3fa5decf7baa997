#pragma once

#include <cstdint>

#include "activities/hunting/hunting_lendary_view.h"
#include "core/time_mgr.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/ui_view.h"
#include "world/preview/model_preview_widget.h"

namespace MSG {
struct MsgHuntingFieldInfoSync;
struct MsgHuntingFiledLendaryPetInfo;
}  // namespace MSG

namespace wm {

class Label;

/// The legendary pet that is in the zone now, where it is and how long it stays; a tap walks there.
class HuntingZoneSceneLendaryPetContainer : public HuntingLendaryView {
public:
    explicit HuntingZoneSceneLendaryPetContainer(Handle<Node> node);

    /// `syncTime` is the server time at which the info arrived: its countdown runs from then.
    void Show(const Ref<MSG::MsgHuntingFiledLendaryPetInfo>& info, std::uint32_t syncTime);

private:
    void WalkToThePet() const;
    void DrawTime() override;

    Handle<Label> leftTimeLabel;
    Handle<Label> areaLabel;
};

/// The HUD's panel inside the hunting zone: meets left, the legendary pet and the way out.
class HuntingZoneSceneUI : public TBaseUI<HuntingZoneSceneUI> {
public:
    void Init() override;
    void Release() override;

    const Ref<HuntingZoneSceneLendaryPetContainer>& GetLendaryPetContainer() const {
        return lendaryPetContainer;
    }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnInfoUpdate(Ref<MSG::MsgHuntingFieldInfoSync> sync);
    void ShowLegend();

    Handle<Label> leftTimeLabel;
    Ref<HuntingZoneSceneLendaryPetContainer> lendaryPetContainer;
    Ref<MSG::MsgHuntingFieldInfoSync> msgInfoSync;
    std::uint32_t syncTime = 0;
};

}  // namespace wm
