#pragma once

#include <cstdint>

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "ui/framework/list_cell.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class PetIconWidget;

/// What a storage cell's name sorts by.
enum class ePetUIComputerSortType : int { ePUICST_Level = 2, ePUICST_Star = 3 };

/// One cell of the storage list. A click marks or unmarks it and tells the owner.
class PetComputerGridItem : public IMRWContentValue {
public:
    using PetAction = Action<std::uint32_t, Ref<MSG::MsgPetInfo>>;

    /// The name of a cell that shows no pet, which sorts last.
    static constexpr const char* kEmptyName = "999999999";

    PetComputerGridItem(PetAction onPetSelectedAction, PetAction onPetUnSelectedAction);

    void Init(Handle<Node> node) override;
    void Clear() override;

    /// Shows the pet enabled; picking mode dims the cells that stand at that moment.
    void Refresh(std::uint32_t slot, const Ref<MSG::MsgPetInfo>& pet, ePetUIComputerSortType sort);
    void Empty() { Clear(); }
    void SetCheck(bool checked);
    bool IsCheck() const;
    void SetEnable(bool enabled);
    bool IsEnabled() const;

    const Ref<MSG::MsgPetInfo>& GetMsgPetInfo() const { return msgPetInfo; }

    /// The name that orders the cells by sort key, usable ones first.
    static std::string NameOf(const MSG::MsgPetInfo& pet, ePetUIComputerSortType sort, bool isEnabled);

private:
    /// The marks and name of a cell that shows its pet.
    void ShowMarks(ePetUIComputerSortType sort);
    void OnClicked();

    Ref<PetIconWidget> petIconWidget;
    Handle<Node> lockSprite;
    Handle<Node> checkSprite;
    Handle<Node> mengBanSprite;
    std::uint32_t petIndex = 0;
    Ref<MSG::MsgPetInfo> msgPetInfo;
    PetAction onPetSelectedAction;
    PetAction onPetUnSelectedAction;
    ePetUIComputerSortType sortType = ePetUIComputerSortType::ePUICST_Level;
};

}  // namespace wm
