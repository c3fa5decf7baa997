#pragma once

#include <cstdint>

#include "quests/delivery/quest_delivery.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_grid_template.h"

namespace MSG {
struct MsgRuneDataInfo;
}

namespace wm {

class CommonBgWidget;
class RuneWidget;

/// One bag rune that a rune target could take.
class QuestSelectRuneGridItem : public ListCell {
public:
    void Init(Handle<Node> node) override;
    void RefreshUI(std::uint32_t bagIndex, const Ref<MSG::MsgRuneDataInfo>& rune);
    void Clear() override;

private:
    void OnChoose(const Ref<MSG::MsgRuneDataInfo>& rune);

    Ref<RuneWidget> runeWidget;
    std::uint32_t index = 0;
    Ref<MSG::MsgRuneDataInfo> runeData;
};

/// Lets the player choose the rune to show or give to a quest's responder.
class QuestSelectRuneUI : public TBaseUI<QuestSelectRuneUI> {
public:
    /// Shows nothing without the quest or an open rune target.
    void ShowWithQuestId(std::uint32_t questId, std::uint32_t npcId);

    const QuestDelivery& GetDelivery() const { return delivery; }

protected:
    void OnInitUICtrl() override;

private:
    Ref<CommonBgWidget> bgWidget;
    Ref<UIGridTemplate<std::uint32_t, QuestSelectRuneGridItem>> runeGrid;
    QuestDelivery delivery;
};

}  // namespace wm
