#pragma once

#include <cstdint>

#include "ui/framework/base_ui.h"

namespace wm {

class ExchangePane;
class Label;
class RewardItemWidget;
struct ItemSynthesisConfig;

/// Switches other pieces into those that a merge lacks.
class FragmentSwitchUI : public TBaseUI<FragmentSwitchUI> {
public:
    /// `need` is how many of the new item the merge takes.
    void Show(Ref<ItemSynthesisConfig> row, std::uint32_t need);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void Refresh();
    void OnConvert();
    void OnSynthesisItemAction(std::uint32_t cfgId, std::uint32_t number);

    Ref<ExchangePane> exchange;
    Handle<Label> leftItemName;
    Handle<Label> rightItemName;
    Ref<RewardItemWidget> needItemWidget;
    Handle<Label> fragmentNeedLabel;

    Ref<ItemSynthesisConfig> synthesisConfig;
    std::uint32_t needToSwitchCount = 0;
};

}  // namespace wm
