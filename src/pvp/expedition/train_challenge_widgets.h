#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "items/reward_item.h"
#include "items/rewards/reward_cells.h"
#include "ui/framework/list_cell.h"
#include "world/preview/model_base_preview.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class Label;
class PetIconWidget;
class Sprite;
struct ExpeditionNpcConfig;

template <class TKey, class TValue>
class UIGridTemplate;

/// The NPC's head model at the given edge, shown in `texture`.
Ref<ModelBasePreview> CreateExpeditionNpcPreview(const ExpeditionNpcConfig& npc,
                                                 Handle<TextureWidget> texture, std::uint32_t edge);

/// The six pet slots of an NPC: the dex icon of each of its pets, a question mark on the rest. Pets past
/// the sixth are not shown.
class TrainChallengeNpcPetSlots : public UIView {
public:
    static constexpr int kSlotCount = 6;

    /// `slotPath` names a slot's node, with {0} for its number from 1.
    TrainChallengeNpcPetSlots(Handle<Node> node, std::string_view slotPath);

    void Refresh(std::uint32_t npcCfgId);

private:
    List<Handle<Sprite>> petHeadSprites;
    List<Handle<Node>> petUnknowSprites;
};

/// One layer of the expedition: the NPC's head, name and pets, beaten or not, and its award button.
class TrainChallengeNpcGridItem : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;
    void Clear() override;

    void Refresh(const Ref<ExpeditionNpcConfig>& npc);
    void SetAwardButtonClickCallback(Action<> action) { onAwardButtonClick = std::move(action); }

private:
    Handle<TextureWidget> headTexture;
    Handle<Node> winSprite;
    Handle<Node> loserSprite;
    Handle<Label> titleLabel;
    Ref<TrainChallengeNpcPetSlots> petSlots;
    Ref<ModelBasePreview> npcPreview;
    Action<> onAwardButtonClick;
};

/// A pet icon with a down mark; a tap reports only while a pet is shown.
class TrainChallengePetIconWidget : public UIView {
public:
    TrainChallengePetIconWidget(Handle<Node> node, bool isCircle, Action<> onButtonClick);

    /// A pet keeps the down mark as it was; none clears the icon and the mark.
    void Refresh(const Ref<MSG::MsgPetInfo>& pet);
    void SetActive(bool active) { parentGO->SetActive(active); }
    void SetDying(bool dying);
    bool IsDying() const;
    const Ref<MSG::MsgPetInfo>& GetPetInfo() const { return petInfo; }

private:
    Ref<PetIconWidget> petIconWidget;
    Ref<MSG::MsgPetInfo> petInfo;
    Handle<Node> dyingSprite;
};

class TrainChallengeRewardGridItem : public RewardItemGridWidget {
public:
    const Ref<RewardItemWidget>& GetRewardItemWidget() const { return rwdItemWidget; }
};

/// Lists what beating the NPC gives, from the start of the list: experience, gold, diamonds, then items.
void ShowExpeditionNpcRewards(UIGridTemplate<int, TrainChallengeRewardGridItem>& grid,
                              const ExpeditionNpcConfig& npc);

/// The head of an expedition NPC, by the NPC row's id in the request's first parameter.
class TrainChallengeModelPreview : public ModelBasePreview {
public:
    using ModelBasePreview::ModelBasePreview;
    void CreateModelPreview(Ref<CreateModelPreviewInfo> info) override;
};

}  // namespace wm
