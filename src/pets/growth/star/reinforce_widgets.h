#pragma once

#include <cstdint>

#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class PetIconWidget;
class RewardItemWidget;
class Sprite;

/// A material pet of a reinforcement: empty, it shows the star it asks for; a tap on a filled one gives the
/// pet back to the storage panel.
class ReinforcePetWidget : public UIView {
public:
    explicit ReinforcePetWidget(Handle<Node> node);

    void Refresh(std::uint32_t storagePosition, const Ref<MSG::MsgPetInfo>& pet);
    void Clear();
    void SetNeedStar(std::uint32_t needStar);
    void SetLock(bool locked);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

    /// 0 when empty.
    std::uint32_t GetPetBagPos() const { return petBagPos; }
    const Ref<MSG::MsgPetInfo>& GetPetInfo() const { return petInfo; }

    /// Stars 1 to 29 have a picture; others hide it.
    void setBgStarSprite(std::uint32_t shownStar);

private:
    void OnClick();

    Ref<PetIconWidget> petIconWidget;
    Handle<Sprite> bgStarSprite;
    Handle<Node> lockSprite;
    std::uint32_t petBagPos = 0;
    Ref<MSG::MsgPetInfo> petInfo;
    std::uint32_t star = 1;
};

/// A material item of a reinforcement, with how many are held against how many it takes.
class ReinforceItemWidget : public UIView {
public:
    explicit ReinforceItemWidget(Handle<Node> node);

    void Refresh(std::uint32_t id, std::uint32_t needed);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

private:
    void OnClick();

    Ref<RewardItemWidget> rewardItemWidget;
    std::uint32_t itemId = 0;
    std::uint32_t needNumber = 0;
};

/// One material place, which shows a pet or an item.
class PetReinforceMaterialWidget : public UIView {
public:
    explicit PetReinforceMaterialWidget(Handle<Node> node);

    ReinforcePetWidget& GetPetWidget() { return *petWidget; }
    ReinforceItemWidget& GetItemWidget() { return *itemWidget; }
    void Clear();

private:
    Ref<ReinforcePetWidget> petWidget;
    Ref<ReinforceItemWidget> itemWidget;
};

}  // namespace wm
