#pragma once

#include "quests/delivery/quest_delivery.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

class CommonBgWidget;

/// One egg that a delivery could take.
class QuestSelectEggGridItem : public ListCell {
public:
    void Init(Handle<Node> node) override;
    void RefreshUI(const QuestSelectPetInfo& candidate);
    void Clear() override { selectPetInfo.reset(); }

private:
    void OnChoose();

    std::optional<QuestSelectPetInfo> selectPetInfo;
};

/// Lets the player choose the egg to hand to a quest's responder.
class QuestSelectEggUI : public TBaseUI<QuestSelectEggUI> {
public:
    /// Shows nothing without the quest or an open egg delivery.
    void ShowWithQuestId(std::uint32_t questId, std::uint32_t npcId);

    const QuestDelivery& GetDelivery() const { return delivery; }
    const Ref<QuestTargetInfo>& GetQuestTargetInfo() const { return delivery.GetQuestTargetInfo(); }

protected:
    void OnInitUICtrl() override;

private:
    Ref<CommonBgWidget> bgWidget;
    Ref<UIGridTemplate<std::uint64_t, QuestSelectEggGridItem>> eggGrid;
    QuestDelivery delivery;
};

}  // namespace wm
