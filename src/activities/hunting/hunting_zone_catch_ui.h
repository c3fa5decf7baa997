#pragma once

#include <array>
#include <cstdint>

#include "engine/base/math.h"
#include "engine/base/task.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgHuntingOneKeyMeetPetInfo;
}

namespace wm {

class Label;
class MainUIBackWidget;
class PetAttrWidget;
class PetIconWidget;
class Sprite;
struct HuntingQuickCatchConfig;
struct ItemConfig;
struct PetAreaPetConfig;

/// One of today's wild pets of the hunting scene.
class HZCatchTabPetItem : public UIView {
public:
    explicit HZCatchTabPetItem(Handle<Node> node);

    void Refresh(const PetAreaPetConfig& pet);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

private:
    Ref<PetIconWidget> petIcon;
    Handle<Label> nameLabel;
    Ref<PetAttrWidget> firstAttr;
    Ref<PetAttrWidget> secondAttr;
};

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

/// The quick hunt: today's pets, the met ones, the seeds, and meeting and catching by one key.
class HuntingZoneCatchUI : public TBaseUI<HuntingZoneCatchUI> {
public:
    static constexpr std::uint32_t ONEKEY_MEET_PET_COST_ITEM = 300000;
    static constexpr int kMetShown = 5;
    static constexpr std::array<std::uint32_t, 3> kBalls{100001, 100002, 100003};

    static void ShowUI();

    void Init() override;
    void Release() override;

    /// Seeds per item for every met pet, caught ones too, in the order the items first appear.
    static OrderedMap<std::uint32_t, std::uint32_t> CatchCost();

    /// What is left of today's allowance; never below 0.
    static std::uint32_t LeftToday();

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    void Refresh(bool reposition);
    void RefreshLeft(bool reposition);
    void RefreshRight(bool playAnimation);
    void RefreshRightStill() { RefreshRight(false); }
    void RefreshRightAnimated() { RefreshRight(true); }
    void OneKeyMeet() const;
    void OneKeyCatch();
    void OnFightPet(std::uint32_t index);
    Task Appear();

    Ref<MainUIBackWidget> backWidget;
    Handle<Node> tabGrid;
    Handle<Node> tabTemplate;
    Vec3 listStart;
    List<Ref<HZCatchTabPetItem>> tabItems;
    std::array<Ref<HZCatchPetWidget>, kMetShown> catchPetList;
    std::array<Ref<HZCatchBallWidget>, 3> catchBallList;
    Handle<Node> onekeyMeetHint;
    Handle<Label> couponCount;
    Handle<Label> remainCountLabel;
    Action<> guardedMeet;
    Action<> guardedCatch;
    TaskHandle appearing;
};

}  // namespace wm
