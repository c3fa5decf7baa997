#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/base/ordered_map.h"
#include "engine/base/task.h"
#include "pets/items/pet_use_item_tools.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class IBasePresser;
class ItemWidget;
class Label;

/// One item of the use-item window. A tap uses one; holding counts up, faster and faster, while the window
/// previews the result, and letting go uses the count in one request.
class PetUseItemItemWidget : public UIView {
public:
    explicit PetUseItemItemWidget(Handle<Node> node);

    void Refresh(const Ref<ItemConfig>& item, PetUseItemTypes kind);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    /// Every frame while the window is open.
    void Run();
    /// Shows what the bag would hold after using that many.
    void ShowLeft(std::uint32_t count);
    const Ref<ItemConfig>& GetItemConfig() const { return itemConfig; }

private:
    static constexpr std::array kAddInterval = {1.2F, 0.5F, 0.3F, 0.2F, 0.1F};
    static constexpr float kLockSeconds = 5;

    void OnPress();
    void OnClick();
    /// The plus button stays hidden, and its click does nothing.
    void OnPlusButtonClicked() {}
    void OnRelease();
    /// The current time without one.
    void ResetPress(std::optional<double> time = std::nullopt);
    void Lock();
    bool CanUse() const;
    void Preview(const Ref<IBasePresser>& presser) const;

    Ref<ItemWidget> itemWidget;
    Handle<Label> resultPreviewLabel;
    Handle<Node> plusButton;
    Ref<ItemConfig> itemConfig;
    PetUseItemTypes petUseItemType = PetUseItemTypes::Exp;
    OrderedMap<PetUseItemTypes, Ref<IBasePresser>> presserDict;
    std::uint32_t currentAddValue = 0;
    double pressTimer = 0;
    int pressStep = 0;
    bool isPress = false;
    bool bIsLock = false;
    TaskHandle unlockTask;
};

}  // namespace wm
