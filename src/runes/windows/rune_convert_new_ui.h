#pragma once

#include <cstdint>

#include "ui/framework/base_ui.h"
#include "ui/framework/list_cell.h"

namespace MSG {
struct MsgItemNumberInfo;
struct MsgRuneDataInfo;
struct MsgRuneExchangePreviewRes;
struct MsgRuneExchangeRes;
struct MsgRunePosInfo;
}  // namespace MSG

namespace wm {

class Label;
class RewardItemWidget;
class RuneWidget;
template <class TKey, class TValue>
class UIGridTemplate;

/// One thing that an exchange yields: the changed rune, an item or gold.
class RuneConvertNewItemWidget : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;
    void Clear() override;

    void Refresh(const MSG::MsgItemNumberInfo& item);
    void RefreshGold(std::uint32_t amount);
    void RefreshRune(const Ref<MSG::MsgRuneDataInfo>& rune);

private:
    Ref<RewardItemWidget> rewardWidget;
};

/// Exchanges one bag rune through the server: a preview of what it becomes and gives back, then one button.
class RuneConvertNewUI : public TBaseUI<RuneConvertNewUI> {
public:
    std::string ResourceName() override { return "RuneConvertNewUI"; }

    void Show(const Ref<MSG::MsgRuneDataInfo>& rune, const MSG::MsgRunePosInfo& pos);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnPreviewRes(Ref<MSG::MsgRuneExchangePreviewRes> reply);
    void OnExchangeRes(Ref<MSG::MsgRuneExchangeRes> reply);
    void OnExchange();

    Ref<MSG::MsgRuneDataInfo> runeDataInfo;
    Ref<MSG::MsgRunePosInfo> runePosInfo;
    Handle<Label> nameLabel;
    Ref<RuneWidget> runeWidget;
    Ref<UIGridTemplate<std::uint32_t, RuneConvertNewItemWidget>> itemGrid;
    Handle<Node> convertButton;
};

}  // namespace wm
