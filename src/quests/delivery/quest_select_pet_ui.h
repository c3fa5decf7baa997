#pragma once

#include "quests/delivery/quest_delivery.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_table_template.h"

namespace wm {

class Label;
class PetIconWidget;
class ProgressBar;
class Sprite;

/// One pet that a delivery could take: its picture, name, level, state and hit points.
class QuestSelectPetTableItem : public ListCell {
public:
    void Init(Handle<Node> node) override;
    void RefreshUI(const QuestSelectPetInfo& candidate);
    void Clear() override;

private:
    void OnChoose();

    std::optional<QuestSelectPetInfo> selectPetInfo;
    Ref<PetIconWidget> petIconWidget;
    Handle<Node> lockSprite;
    Handle<Label> titleLabel;
    Handle<Label> lvLabel;
    Handle<Sprite> statusSprite;
    Handle<ProgressBar> hpProgressBar;
    Handle<Label> hpLabel;
};

/// Lets the player choose the pets to hand to a quest's responder.
class QuestSelectPetUI : public TBaseUI<QuestSelectPetUI> {
public:
    /// Shows nothing without the quest or an open pet delivery.
    void ShowWithQuestId(std::uint32_t questId, std::uint32_t npcId);

    const QuestDelivery& GetDelivery() const { return delivery; }
    const Ref<QuestTargetInfo>& GetQuestTargetInfo() const { return delivery.GetQuestTargetInfo(); }

protected:
    void OnInitUICtrl() override;

private:
    Ref<UITableTemplate<std::uint64_t, QuestSelectPetTableItem>> petTable;
    QuestDelivery delivery;
};

}  // namespace wm
