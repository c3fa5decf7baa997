#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/ref.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

struct ItemConfig;

/// The rule of one kind of held-down item use: whether counting may go on, and the preview of the count.
class IBasePresser {
public:
    virtual ~IBasePresser() = default;

    virtual bool CheckBase(const Ref<MSG::MsgPetInfo>& pet) = 0;
    /// Prepares the preview for that many items; false stops the step.
    virtual bool CanPressNext(const Ref<ItemConfig>& item, std::uint32_t count,
                              const Ref<MSG::MsgPetInfo>& pet) = 0;
    /// Whether the preview is still below its limit.
    virtual bool CheckFinal() = 0;
    virtual Ref<MSG::MsgPetInfo> GetClonePetInfo() const = 0;
};

/// Experience and level items, up to the highest level that the player's level allows.
class ExpItemPresser : public IBasePresser {
public:
    bool CheckBase(const Ref<MSG::MsgPetInfo>& pet) override;
    bool CanPressNext(const Ref<ItemConfig>& item, std::uint32_t count,
                      const Ref<MSG::MsgPetInfo>& pet) override;
    bool CheckFinal() override;
    Ref<MSG::MsgPetInfo> GetClonePetInfo() const override { return clonePetInfo; }

private:
    Ref<MSG::MsgPetInfo> clonePetInfo;
    std::optional<std::uint32_t> levelCap;
};

/// Friendship items, up to 255.
class FriendshipItemPresser : public IBasePresser {
public:
    static constexpr std::uint32_t kMaxFriendship = 255;

    bool CheckBase(const Ref<MSG::MsgPetInfo>& pet) override { return static_cast<bool>(pet); }
    bool CanPressNext(const Ref<ItemConfig>& item, std::uint32_t count,
                      const Ref<MSG::MsgPetInfo>& pet) override;
    bool CheckFinal() override;
    Ref<MSG::MsgPetInfo> GetClonePetInfo() const override { return clonePetInfo; }

private:
    Ref<MSG::MsgPetInfo> clonePetInfo;
};

}  // namespace wm
