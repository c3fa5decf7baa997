#pragma once

#include <array>
#include <cstdint>

#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "engine/base/task.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgHuntingOneKeyMeetPetInfo;
}

namespace wm {

class Button;
class HuntingZoneCatchLeftContainer;
class Label;
class MainUIBackWidget;
class PetAttrWidget;
class PetIconWidget;
class Sprite;
struct HuntingQuickCatchConfig;
struct ItemConfig;
struct PetAreaPetConfig;

/// One met pet; a tap fights it unless it was fought or caught.
class HZCatchPetWidget : public UIView {
public:
    explicit HZCatchPetWidget(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgHuntingOneKeyMeetPetInfo>& pet);
    void Clear() { parentGO->SetActive(false); }

    /// By the pet it showed last.
    bool IsLegendary() const;
    bool IsEpic() const;

private:
    void Fight() const;

    Ref<PetIconWidget> petIcon;
    Ref<MSG::MsgHuntingOneKeyMeetPetInfo> pet;
    Action<> guardedFight;
};

/// One kind of seed: held, and needed for catching every met pet of its rank.
class HZCatchBallWidget : public UIView {
public:
    explicit HZCatchBallWidget(Handle<Node> node);

    void SetItemId(std::uint32_t itemId);
    void Refresh();

private:
    void Buy() const;

    Handle<Sprite> ballSprite;
    Handle<Label> numLabel;
    Ref<ItemConfig> item;
    Ref<HuntingQuickCatchConfig> cost;
};

/// The met pets, the balls, and meeting and catching by one key.
class HuntingZoneCatchRightContainer : public UIView {
public:
    static constexpr std::uint32_t ONEKEY_MEET_PET_COST_ITEM = 300000;
    static constexpr int kMetShown = 5;
    static constexpr std::array<std::uint32_t, 3> kBalls{100001, 100002, 100003};

    explicit HuntingZoneCatchRightContainer(Handle<Node> node);

    void OnPreOpen();
    void Refresh(bool playAnimation);

private:
    void OneKeyMeet() const;
    void OneKeyCatch();
    Task Appear();

    std::array<Ref<HZCatchPetWidget>, kMetShown> catchPetList;
    std::array<Ref<HZCatchBallWidget>, 3> catchBallList;
    Handle<Node> onekeyMeetHint;
    Handle<Button> onekeyMeetButton;
    Handle<Button> onekeyCatchButton;
    Handle<Label> couponCount;
    Handle<Label> remainCountLabel;
    Action<> guardedMeet;
    Action<> guardedCatch;
};

/// The quick hunt: today's pets on the left, the met ones and the one-key buttons on the right.
class HuntingZoneCatchUI : public TBaseUI<HuntingZoneCatchUI> {
public:
    static void ShowUI();

    void Init() override;
    void Release() override;

    /// Balls per item for every met pet, caught ones too, in the order the items first appear.
    static OrderedMap<std::uint32_t, std::uint32_t> CatchCost();

    /// What is left of today's allowance; never below 0.
    static std::uint32_t LeftToday();

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    void RefreshRightStill() { rightContainer->Refresh(false); }
    void RefreshRightAnimated() { rightContainer->Refresh(true); }
    void OnFightPet(std::uint32_t index);

    Ref<MainUIBackWidget> backWidget;
    Ref<HuntingZoneCatchLeftContainer> leftContainer;
    Ref<HuntingZoneCatchRightContainer> rightContainer;
};

}  // namespace wm
