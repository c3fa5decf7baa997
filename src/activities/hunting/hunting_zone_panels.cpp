/*
 * Draws the day's hunting info: the legendary pet, the lucky gauge, the often and seldom seen
 * pets, and the opening hours. The left and right containers each take the day-info reply, keep
 * it, and hand its parts down to their widgets; a null reply changes nothing. Tapping a pet runs a
 * callback into its panel, which opens one shared area popup beside it. The countdowns are
 * computed afresh whenever DrawTime runs, from the data that Show stored, so Show must come first.
 */
#include "activities/hunting/hunting_zone_panels.h"

#include "activities/hunting/hunting_config.h"
#include "activities/vip/vip_config.h"
#include "activities/vip/vip_mgr.h"
#include "config/const_value_config.h"
#include "config/msg_cfg_tool.h"
#include "core/time_tool.h"
#include "engine/base/log.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/texture_widget.h"
#include "net/server_time_mgr.h"
#include "pets/species/pet_info_ui.h"
#include "pets/tables/pet_config.h"
#include "protocol/world/hunting_field.pb.h"
#include "ui/common_ui_tool.h"

namespace wm {
namespace {

constexpr int kStars = 5;
constexpr float kLegendScale = 1.3F;
constexpr std::uint32_t kLegendPictureEdge = 600;
constexpr float kNormalPetScale = 1.3F;
/// The limit of a seldom-seen pet's picture, which keeps it within its slot.
constexpr std::uint32_t kNormalPetPictureEdge = 200;
constexpr float kGoodPopUpDrop = 190;
constexpr float kNormalPopUpDrop = 182;
constexpr std::uint32_t kSecondsPerMinute = 60;
constexpr std::uint32_t kSecondsPerHour = 3600;
constexpr std::uint32_t kHoursPerDay = 24;
constexpr Color kCaughtTint{0.5F, 0.5F, 0.5F, 1};
constexpr Color kPlainTint{1, 1, 1, 1};

// Server time, so that a wrong device clock does not alter the moment handed to Hold.
std::uint32_t Now() {
    return ServerTimeMgr::Instance().GetServerTimestamp();
}

// Pads with a zero: 7 becomes 07, while 12 stays as it is.
std::string TwoDigits(std::uint32_t number) {
    return Format("{0:D2}", number);
}

}  // namespace

HuntingZoneLendaryWidget::HuntingZoneLendaryWidget(Handle<Node> node)
    : HuntingLendaryView(std::move(node), kLegendScale, kLegendPictureEdge),
      leftTimeLabel(Bind<Label>("LeftTimeContainer/TimeLabel")),
      areaLabel(Bind<Label>("AreaContainer/AreaLabel")),
      nameLabel(Bind<Label>("InfoContainer/NameLabel")) {
    // Stays hidden until Show has a pet to draw. The button reads petConfig when tapped, so it
    // follows whichever pet was shown last and does nothing while there is none.
    parentGO->SetActive(false);
    OnClick("InfoContainer/InfoButton", [this] {
        if (petConfig) {
            PetInfoUI::Instance().ShowUI(static_cast<std::uint32_t>(petConfig->ID), ePetType::ePT_Normal);
        }
    });
}

// Draws either an activity pet, with its flee or appear clock, or the day's own pet, with its area
// and time left. Null info returns before anything is touched, and a pet without a config returns
// before anything is drawn.
void HuntingZoneLendaryWidget::Show(const Ref<MSG::MsgHuntingFiledLendaryPetInfo>& info, bool isActivity,
                                    bool isCatched, std::uint32_t opensIn) {
    if (!info) {
        return;
    }
    // Handed to LeftSinceArrival by GetAppearTime; 0 means there is no appearance to wait for.
    atyOpentTimestamp = opensIn;
    isActivityLendaryPet = isActivity;
    petConfig = PetConfigMgr::Instance().GetConfig(static_cast<int>(info->petCfgId));
    if (!petConfig) {
        return;
    }
    // Must come before DrawTime, which reads the remaining times of the pet being held.
    Hold(info, Now());
    ShowIfPresent("LeftTimeContainer", !isActivity);
    ShowIfPresent("AreaContainer", !isActivity);
    // Both clocks start hidden and DrawTime brings back at most one of them, for an activity pet.
    // For other pets it returns early, so they stay hidden.
    ShowIfPresent("FleeTimeContainer", false);
    ShowIfPresent("AppearTimeContainer", false);
    if (isActivity) {
        Bind<Label>("FleeTimeContainer/TitleLabel")
            ->SetText(MsgCfgTool::GetMsgCfgFormat("HuntingZoneLendaryWidget_0", petConfig->Name));
        Bind<Label>("AppearTimeContainer/TitleLabel")
            ->SetText(MsgCfgTool::GetMsgCfgFormat("HuntingZoneLendaryWidget_1", petConfig->Name));
    } else if (info->huntingArea != 0) {
        const Ref<HuntingAreaConfig> area = HuntingAreaConfigMgr::Instance().GetConfig(info->huntingArea);
        // An area without a config hides the label, so the name of an earlier area does not
        // linger.
        areaLabel->GetNode()->SetActive(static_cast<bool>(area));
        if (area) {
            areaLabel->SetText(area->Name);
        }
    }
    nameLabel->SetText(petConfig->Name);
    DrawTime();
    // Sprites are numbered from 1, so a PetStar of 3 shows StarSprite1 to StarSprite3 and hides
    // the other two.
    for (int star = 1; star <= kStars; ++star) {
        ShowIfPresent(Format("InfoContainer/StarContainer/StarSprite{0}", star),
                      static_cast<std::uint32_t>(star) <= petConfig->PetStar);
    }
    SetVisible(true);
    ShowIfPresent("CatchSprite", isCatched);
    ShowIfPresent("ActivityTagSprite", isActivity);
    // The tint is captured by value, so the callback does not depend on this call's arguments. A
    // caught pet is darkened to half in each colour channel and keeps its full alpha.
    ShowModel(
        [tint = isCatched ? kCaughtTint : kPlainTint](ModelBasePreview& model) { model.SetColor(tint); });
}

std::uint32_t HuntingZoneLendaryWidget::GetAppearTime() const {
    return atyOpentTimestamp != 0 ? LeftSinceArrival(atyOpentTimestamp) : 0;
}

// A duration under a day, as a clock shows it, whatever the time zone.
void HuntingZoneLendaryWidget::FillClock(std::string_view container, std::uint32_t seconds) const {
    const std::string path(container);
    // Worked through, 3725 seconds give 01, 02 and 05. Hours wrap at a day, so 90000 seconds would
    // show 01 rather than 25.
    Bind<Label>(path + "/HTimeLabel")->SetText(TwoDigits(seconds / kSecondsPerHour % kHoursPerDay));
    // The second use of kSecondsPerMinute stands for the minutes in an hour, which is 60 as well.
    Bind<Label>(path + "/MTimeLabel")->SetText(TwoDigits(seconds / kSecondsPerMinute % kSecondsPerMinute));
    Bind<Label>(path + "/STimeLabel")->SetText(TwoDigits(seconds % kSecondsPerMinute));
}

// An ordinary pet has one plain countdown. An activity pet shows the flee clock while it has time
// left, otherwise the appear clock if that is not 0; with both at 0 neither clock is shown.
void HuntingZoneLendaryWidget::DrawTime() {
    if (!isActivityLendaryPet) {
        leftTimeLabel->SetText(TimeTool::SecondsToTime_HourMinSec(GetLeftTime()));
        return;
    }
    const bool isStaying = GetLeftTime() != 0;
    ShowIfPresent("FleeTimeContainer", isStaying);
    ShowIfPresent("AppearTimeContainer", !isStaying && GetAppearTime() != 0);
    if (isStaying) {
        FillClock("FleeTimeContainer", GetLeftTime());
    } else if (GetAppearTime() != 0) {
        FillClock("AppearTimeContainer", GetAppearTime());
    }
}

HuntingZoneLuckyWidget::HuntingZoneLuckyWidget(Handle<Node> node)
    : UIView(std::move(node)),
      progressBar(Bind<ProgressBar>("LuckyProgressBar")),
      label(Bind<Label>("LuckyProgressBar/Label")) {}

// A gauge of no size shows empty.
void HuntingZoneLuckyWidget::Refresh(std::uint32_t huntingNumber, bool isDoubleLucky) {
    const std::uint32_t full = ConstValueTool::GetUInValue("HuntingNumberRefreshCnt");
    // Capped so that bar and label agree: 120 against a limit of 100 shows 100/100 and a full bar.
    const std::uint32_t filled = std::min(huntingNumber, full);
    // The test for 0 avoids a division of 0 by 0, whose result is not a number.
    progressBar->SetValue(full == 0 ? 0 : static_cast<float>(filled) / static_cast<float>(full));
    label->SetText(Format("{0}/{1}", filled, full));
    ShowIfPresent("LuckyDoubleSprite", isDoubleLucky);
}

HuntingZoneLeftContainer::HuntingZoneLeftContainer(Handle<Node> node)
    : UIView(std::move(node)),
      lendaryWidget(MakeRef<HuntingZoneLendaryWidget>(BindNode("LendaryWidget"))),
      luckyWidget(MakeRef<HuntingZoneLuckyWidget>(BindNode("LuckyContainer"))),
      luckyPetInfoWidget(
          MakeRef<HuntingZoneLuckyPetInfoWidget>(BindNode("LuckyContainer/LuckyPetInfoContainer"))) {
    // The popup is reached through the member at tap time, so this container must live as long as
    // its button can be tapped.
    OnClick("LuckyContainer/InfoButton", [this] { luckyPetInfoWidget->SetVisible(true); });
}

HuntingZoneInfoPopupWidget::HuntingZoneInfoPopupWidget(Handle<Node> node) : UIView(std::move(node)) {
    // Starts hidden; the owner's button shows it, and BlurButton hides it again.
    parentGO->SetActive(false);
    OnClick("BlurButton", [this] { SetVisible(false); });
}

void HuntingZoneLeftContainer::Refresh(const Ref<MSG::MsgHuntingFieldDayInfoRes>& reply) {
    if (!reply) {
        return;
    }
    msgRes = reply;
    Log::Info("huntingNumber {0}", reply->huntingNumber);
    // An activity pet takes the whole panel: the lucky gauge is hidden and the day's own legendary
    // pet is not looked at, even if the reply has both.
    if (reply->atytLendaryPetInfo) {
        luckyWidget->SetVisable(false);
        lendaryWidget->SetVisible(true);
        lendaryWidget->Show(reply->atytLendaryPetInfo, true, reply->isCatched, reply->atyOpentTimestamp);
        return;
    }
    // Shown again here because an earlier reply with an activity pet may have hidden it.
    luckyWidget->SetVisable(true);
    luckyWidget->Refresh(reply->huntingNumber, false);
    // Without a legendary pet the widget is hidden, which clears away the one from an earlier
    // reply.
    lendaryWidget->SetVisible(static_cast<bool>(reply->lendaryPetInfo));
    if (reply->lendaryPetInfo) {
        lendaryWidget->Show(reply->lendaryPetInfo, false, reply->isCatched, reply->atyOpentTimestamp);
    }
}

HuntingZonePetAreaInfoWidget::HuntingZonePetAreaInfoWidget(Handle<Node> node)
    : UIView(std::move(node)), areaNameLabel(Bind<Label>("AreaNameLabel")) {
    parentGO->SetActive(false);
    OnClick("BlurButton", [this] { SetVisible(false); });
}

// Area 0 is tested first because it means the pet is found in all areas and gets a text of its own
// instead of a config row. An area without a config returns before the popup is made visible.
void HuntingZonePetAreaInfoWidget::ShowUI(std::uint32_t huntingAreaId, Vec3 localPosition) {
    parentGO->SetLocalPosition(localPosition);
    if (huntingAreaId == 0) {
        areaNameLabel->SetText(MsgCfgTool::GetMsgByMsgId("HuntingZoneUI_AllAreaPet"));
    } else if (const Ref<HuntingAreaConfig> area =
                   HuntingAreaConfigMgr::Instance().GetConfig(huntingAreaId)) {
        areaNameLabel->SetText(area->Name);
    } else {
        return;
    }
    SetVisible(true);
}

// A good pet has no model preview, as RefreshPets sets a sprite for it, so previewWidget is null
// there and the methods below test it. A normal pet gets a preview drawn into PetTexture.
HuntingZonePetWidget::HuntingZonePetWidget(Handle<Node> node, bool isGood, AreaCallback onTap)
    : UIView(std::move(node)),
      previewWidget(isGood ? nullptr : MakeRef<ModelPreviewWidget>(Bind<TextureWidget>("PetTexture"))),
      onAreaTap(std::move(onTap)),
      isGoodPetWidget(isGood) {
    OnClick({}, [this] { Tap(); });
}

void HuntingZonePetWidget::Refresh(std::uint32_t areaId, std::uint32_t petId) {
    // Stored for both kinds of pet, since Tap needs it even where there is no preview to refresh.
    huntingAreaId = areaId;
    if (previewWidget) {
        const auto preview = MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_Pet, petId, 1);
        preview->maxSize = kNormalPetPictureEdge;
        previewWidget->Refresh(preview, kNormalPetScale);
    }
}

void HuntingZonePetWidget::OnPreOpen() {
    if (previewWidget) {
        previewWidget->OnPreOpen();
    }
}

// Counterpart of OnPreOpen; the panel must pass both on, so that a preview that was opened is
// closed as well.
void HuntingZonePetWidget::OnPreClose() {
    if (previewWidget) {
        previewWidget->OnPreClose();
    }
}

void HuntingZonePetWidget::Tap() const {
    if (onAreaTap) {
        const float drop = isGoodPetWidget ? kGoodPopUpDrop : kNormalPopUpDrop;
        // Places the popup below the pet: a good pet at (100, 50, 0) gives (100, -140, 0). The
        // position is local, so it fits as long as the pet and the popup share the same parent
        // space.
        onAreaTap(huntingAreaId, parentGO->LocalPosition() - Vec3(0, drop, 0));
    }
}

HuntingZoneInfoWidget::HuntingZoneInfoWidget(Handle<Node> node)
    : UIView(std::move(node)),
      openTimeLabel(Bind<Label>("Info1Widget/OpenTimeWidget/NumberLabel")),
      huntingTimeLabel(Bind<Label>("Info1Widget/HuntingTimeWidget/NumberLabel")) {}

void HuntingZoneInfoWidget::Refresh(const MSG::MsgHuntingFieldDayInfoRes& reply) {
    // A missing time counts as 0, so a reply without hours shows 00:00-00:00, while 9:05 to 22:30
    // shows 09:05-22:30.
    const auto hourOf = [](const auto& time) { return time ? time->hour : 0; };
    const auto minutesOf = [](const auto& time) { return time ? time->minutes : 0; };
    openTimeLabel->SetText(Format("{0:D2}:{1:D2}-{2:D2}:{3:D2}", hourOf(reply.beginTime),
                                  minutesOf(reply.beginTime), hourOf(reply.endTime),
                                  minutesOf(reply.endTime)));
    const Ref<VipConfig> vip = VipMgr::Instance().GetCurVipCfg();
    // Without a VIP config the count shown is 0.
    huntingTimeLabel->SetText(MsgCfgTool::GetMsgCfgFormat("ArenaNewUI_Value", vip ? vip->HuntingCnt : 0));
}

namespace {

// Widgets beyond the list keep what they showed.
void RefreshPets(const List<Ref<MSG::MsgHuntingFiledPetInfo>>& pets,
                 const List<Ref<HuntingZonePetWidget>>& widgets, const List<Handle<Sprite>>& icons) {
    // Stops at the shorter of the two lists, so neither more pets than widgets nor fewer pets
    // reads past an end.
    for (int place = 0; place < widgets.Count() && place < pets.Count(); ++place) {
        // The icon list may be shorter or empty, as it is for the low-rate panel, whose pets are
        // drawn as models.
        if (place < icons.Count()) {
            CommonUITool::SetPetSprite(icons[place], pets[place]->petCfgId);
        }
        widgets[place]->Refresh(pets[place]->huntingAreaId, pets[place]->petCfgId);
    }
}

}  // namespace

HuntingZoneHightRatePetWidget::HuntingZoneHightRatePetWidget(Handle<Node> node)
    : UIView(std::move(node)),
      encounterPetInfoWidget(
          MakeRef<HuntingZoneEncounterPetInfoWidget>(BindNode("EncounterPetInfoContainer"))),
      petAreaInfoWidget(MakeRef<HuntingZonePetAreaInfoWidget>(BindNode("PetAreaDetailContainer"))) {
    OnClick("InfoButton", [this] { encounterPetInfoWidget->SetVisible(true); });
    // Sprites and widgets are pushed in the same order, so one place in both lists means one pet.
    // The callbacks capture this panel and share its single area popup, so a tap on another pet
    // moves that popup instead of opening a second.
    for (int number = 1; number <= kPets; ++number) {
        const std::string path = Format("PetWidget{0}", number);
        petSprites.push_back(Bind<Sprite>(path + "/PetSprite"));
        petWidgets.push_back(MakeRef<HuntingZonePetWidget>(
            BindNode(path), true,
            [this](std::uint32_t area, Vec3 at) { petAreaInfoWidget->ShowUI(area, at); }));
    }
}

void HuntingZoneHightRatePetWidget::Refresh(const List<Ref<MSG::MsgHuntingFiledPetInfo>>& pets) {
    RefreshPets(pets, petWidgets, petSprites);
}

HuntingZoneLowRatePetWidget::HuntingZoneLowRatePetWidget(Handle<Node> node)
    : UIView(std::move(node)),
      petAreaInfoWidget(MakeRef<HuntingZonePetAreaInfoWidget>(BindNode("PetAreaDetailContainer"))) {
    // Passing false gives these pets a model preview, which is why this panel has to forward
    // OnPreOpen and OnPreClose to them.
    for (int number = 1; number <= kPets; ++number) {
        petWidgets.push_back(MakeRef<HuntingZonePetWidget>(
            BindNode(Format("PetWidget{0}", number)), false,
            [this](std::uint32_t area, Vec3 at) { petAreaInfoWidget->ShowUI(area, at); }));
    }
}

void HuntingZoneLowRatePetWidget::Refresh(const List<Ref<MSG::MsgHuntingFiledPetInfo>>& pets) {
    RefreshPets(pets, petWidgets, {});
}

void HuntingZoneLowRatePetWidget::OnPreOpen() {
    for (const Ref<HuntingZonePetWidget>& pet : petWidgets) {
        pet->OnPreOpen();
    }
    // Hidden on opening, so that an area tapped during an earlier visit does not show up again.
    petAreaInfoWidget->SetVisible(false);
}

// Closes the previews opened in OnPreOpen and puts the area popup away with them.
void HuntingZoneLowRatePetWidget::OnPreClose() {
    for (const Ref<HuntingZonePetWidget>& pet : petWidgets) {
        pet->OnPreClose();
    }
    petAreaInfoWidget->SetVisible(false);
}

HuntingZoneRightContainer::HuntingZoneRightContainer(Handle<Node> node)
    : UIView(std::move(node)),
      infoWidget(MakeRef<HuntingZoneInfoWidget>(BindNode("HuntingInfoWidget"))),
      hightRatePetWidget(MakeRef<HuntingZoneHightRatePetWidget>(BindNode("HighRatePetWidget"))),
      lowRatePetWidget(MakeRef<HuntingZoneLowRatePetWidget>(BindNode("LowRatePetWidget"))) {}

void HuntingZoneRightContainer::Refresh(const Ref<MSG::MsgHuntingFieldDayInfoRes>& reply) {
    if (!reply) {
        return;
    }
    // The kept reference holds on to the reply after the network handler has returned.
    msgRes = reply;
    infoWidget->Refresh(*reply);
    hightRatePetWidget->Refresh(reply->showGoodPet);
    lowRatePetWidget->Refresh(reply->showNormalPet);
}

}  // namespace wm
