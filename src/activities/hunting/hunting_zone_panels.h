#pragma once

#include <cstdint>
#include <functional>

#include "activities/hunting/hunting_lendary_view.h"
#include "core/time_mgr.h"
#include "ui/framework/ui_view.h"
#include "world/preview/model_preview_widget.h"

namespace MSG {
struct MsgHuntingFieldDayInfoRes;
struct MsgHuntingFiledLendaryPetInfo;
struct MsgHuntingFiledPetInfo;
}  // namespace MSG

namespace wm {

class Label;
class ProgressBar;
class Sprite;
struct PetConfig;

/// The legendary pet of the day, or the activity's, with its stay or its coming counted down.
class HuntingZoneLendaryWidget : public HuntingLendaryView {
public:
    explicit HuntingZoneLendaryWidget(Handle<Node> node);

    void Show(const Ref<MSG::MsgHuntingFiledLendaryPetInfo>& info, bool isActivity, bool isCatched,
              std::uint32_t atyOpentTimestamp);

    std::uint32_t GetAppearTime() const;

private:
    void DrawTime() override;
    void FillClock(std::string_view container, std::uint32_t seconds) const;

    Handle<Label> leftTimeLabel;
    Handle<Label> areaLabel;
    Handle<Label> nameLabel;
    Ref<PetConfig> petConfig;
    bool isActivityLendaryPet = false;
    std::uint32_t atyOpentTimestamp = 0;
};

/// How full the luck gauge is.
class HuntingZoneLuckyWidget : public UIView {
public:
    explicit HuntingZoneLuckyWidget(Handle<Node> node);

    void Refresh(std::uint32_t huntingNumber, bool isDoubleLucky);
    void SetVisable(bool visible) { parentGO->SetActive(visible); }

private:
    Handle<ProgressBar> progressBar;
    Handle<Label> label;
};

/// The legendary pet, the luck gauge, or both.
/// An information pop-up that a tap on its shade hides.
class HuntingZoneInfoPopupWidget : public UIView {
public:
    explicit HuntingZoneInfoPopupWidget(Handle<Node> node);

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
};

/// How the lucky count works.
class HuntingZoneLuckyPetInfoWidget : public HuntingZoneInfoPopupWidget {
public:
    using HuntingZoneInfoPopupWidget::HuntingZoneInfoPopupWidget;
};

/// How often the pets of the day are met.
class HuntingZoneEncounterPetInfoWidget : public HuntingZoneInfoPopupWidget {
public:
    using HuntingZoneInfoPopupWidget::HuntingZoneInfoPopupWidget;
};

class HuntingZoneLeftContainer : public UIView {
public:
    explicit HuntingZoneLeftContainer(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgHuntingFieldDayInfoRes>& reply);

private:
    Ref<HuntingZoneLendaryWidget> lendaryWidget;
    Ref<HuntingZoneLuckyWidget> luckyWidget;
    Ref<HuntingZoneLuckyPetInfoWidget> luckyPetInfoWidget;
    Ref<MSG::MsgHuntingFieldDayInfoRes> msgRes;
};

/// Where a tapped pet of the day lives.
class HuntingZonePetAreaInfoWidget : public UIView {
public:
    explicit HuntingZonePetAreaInfoWidget(Handle<Node> node);

    void ShowUI(std::uint32_t huntingAreaId, Vec3 localPosition);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

private:
    Handle<Label> areaNameLabel;
};

/// One pet of the day: an icon among the often met, a turning model among the seldom met.
class HuntingZonePetWidget : public UIView {
public:
    using AreaCallback = std::function<void(std::uint32_t huntingAreaId, Vec3 position)>;

    HuntingZonePetWidget(Handle<Node> node, bool isGood, AreaCallback onTap);

    void Refresh(std::uint32_t huntingAreaId, std::uint32_t petId);
    void OnPreOpen();
    void OnPreClose();

private:
    void Tap() const;

    /// Only the seldom met have a model.
    Ref<ModelPreviewWidget> previewWidget;
    AreaCallback onAreaTap;
    std::uint32_t huntingAreaId = 0;
    bool isGoodPetWidget;
};

/// The open hours, and the hunts that the VIP level allows.
class HuntingZoneInfoWidget : public UIView {
public:
    explicit HuntingZoneInfoWidget(Handle<Node> node);

    void Refresh(const MSG::MsgHuntingFieldDayInfoRes& reply);

private:
    Handle<Label> openTimeLabel;
    Handle<Label> huntingTimeLabel;
};

/// The pets of the day that are met often, as icons.
class HuntingZoneHightRatePetWidget : public UIView {
public:
    static constexpr int kPets = 5;

    explicit HuntingZoneHightRatePetWidget(Handle<Node> node);

    void Refresh(const List<Ref<MSG::MsgHuntingFiledPetInfo>>& pets);

private:
    Ref<HuntingZoneEncounterPetInfoWidget> encounterPetInfoWidget;
    Ref<HuntingZonePetAreaInfoWidget> petAreaInfoWidget;
    List<Ref<HuntingZonePetWidget>> petWidgets;
    List<Handle<Sprite>> petSprites;
};

/// The pets of the day that are met seldom, as turning models.
class HuntingZoneLowRatePetWidget : public UIView {
public:
    static constexpr int kPets = 6;

    explicit HuntingZoneLowRatePetWidget(Handle<Node> node);

    void Refresh(const List<Ref<MSG::MsgHuntingFiledPetInfo>>& pets);
    void OnPreOpen();
    void OnPreClose();

private:
    Ref<HuntingZonePetAreaInfoWidget> petAreaInfoWidget;
    List<Ref<HuntingZonePetWidget>> petWidgets;
};

/// The open hours, the day's meets, and the pets of the day.
class HuntingZoneRightContainer : public UIView {
public:
    explicit HuntingZoneRightContainer(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgHuntingFieldDayInfoRes>& reply);
    void OnPreOpen() { lowRatePetWidget->OnPreOpen(); }
    void OnPreClose() { lowRatePetWidget->OnPreClose(); }

private:
    Ref<HuntingZoneInfoWidget> infoWidget;
    Ref<HuntingZoneHightRatePetWidget> hightRatePetWidget;
    Ref<HuntingZoneLowRatePetWidget> lowRatePetWidget;
    Ref<MSG::MsgHuntingFieldDayInfoRes> msgRes;
};

}  // namespace wm
