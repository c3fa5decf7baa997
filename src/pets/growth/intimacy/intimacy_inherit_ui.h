#pragma once

#include <cstdint>

#include "engine/base/ordered_map.h"
#include "engine/base/task.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_multi_row_wrap_content_template.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class Label;
class PetFilterWidget;
class PetIconWidget;
struct PetIntimacyConfig;

/// A candidate of the inheritance window, masked when its intimacy is not below the giver's.
class IntimacyInheritPetWrapItem : public IMRWContentValue {
public:
    explicit IntimacyInheritPetWrapItem(Action<Ref<MSG::MsgPetInfo>> onSelectAction);

    void Init(Handle<Node> node) override;
    void Refresh(const Ref<MSG::MsgPetInfo>& pet, bool isSelected, bool isForbid);
    void Clear() override;

private:
    Ref<MSG::MsgPetInfo> petInfo;
    Ref<PetIconWidget> petIcon;
    Handle<Node> selectedSprite;
    Handle<Node> forbidGO;
    bool isForbid = true;
    Action<Ref<MSG::MsgPetInfo>> onSelectAction;
};

/// Passes a pet's intimacy to one of lower level, for diamonds. The giver comes from the intimacy page; the
/// receiver is chosen from all the player's other pets.
class IntimacyInheritUI : public TBaseUI<IntimacyInheritUI> {
public:
    static constexpr int kCellCount = 30;

    void Show(const Ref<MSG::MsgPetInfo>& fromPet);

    const Ref<MSG::MsgPetInfo>& GetToPetInfo() const { return toPetInfo; }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    using PetGrid = UIMultiRowWrapContentTemplate<std::uint32_t, IntimacyInheritPetWrapItem>;

    void RefreshList(bool isRebuild);
    void BindFirstTime();
    void FillCell(int key, int entry);
    void OnSelect(Ref<MSG::MsgPetInfo> pet);
    void OnConvertClick();
    void Convert();
    void OnConvertRes();
    void ShowReceiver();

    Ref<MSG::MsgPetInfo> fromPetInfo;
    Ref<MSG::MsgPetInfo> toPetInfo;
    Ref<PetIntimacyConfig> intimacyCfg;
    List<Ref<MSG::MsgPetInfo>> allPetInfos;
    OrderedMap<std::uint32_t, Ref<MSG::MsgPetInfo>> petDict;
    Ref<PetGrid> petWrapContent;
    Ref<PetFilterWidget> petFilterWidget;
    Ref<PetIconWidget> fromPetIcon;
    Ref<PetIconWidget> toPetIcon;
    Handle<Node> tipSprite;
    Handle<Label> minValueLabel;
    Handle<Label> costLabel;
    bool firstTime = true;
    TaskHandle tipTask;
};

}  // namespace wm
