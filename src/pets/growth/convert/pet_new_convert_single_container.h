#pragma once

#include <cstdint>

#include "pets/growth/convert/pet_new_convert_container.h"

namespace wm {

class Label;
class PetNewConvertUI;
class RewardItemWidget;
struct ItemConfig;

/// The conversion window's panel for one training item: the pets that turn into it, today's count of its
/// rank, and the convert button, which keeps to the day's limit.
class PetNewConvertSingleContainer : public IPetNewConvertContainer {
public:
    PetNewConvertSingleContainer(Handle<Node> node, PetNewConvertUI& window);

    /// The pet shown in the pet window is not offered; with that window closed, none is held back.
    void SetData(std::uint32_t itemId);

    bool Fliter(const Ref<MSG::MsgPetInfo>& pet, const PetConfig& species) const override;
    bool IsForbid(const Ref<MSG::MsgPetInfo>& pet, const PetConfig& species) const override;
    bool IsCanAdd(const Ref<MSG::MsgPetInfo>& pet) const override;
    void Refresh(bool isReposition) override;
    void Clear() override;

private:
    bool ConvertsIntoItem(const PetConfig& species) const;
    int ItemRank() const;
    void OnConvert();

    PetNewConvertUI& window;
    Ref<RewardItemWidget> rewardItemWidget;
    Handle<Label> itemNameLabel;
    Handle<Label> todayConvertNumLabel;
    Handle<Label> selectedConvertNumLabel;
    std::uint32_t itemId = 0;
    Ref<ItemConfig> itemCfg;
    std::uint64_t selfPetObjId = 0;
};

}  // namespace wm
