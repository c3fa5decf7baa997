#pragma once

#include "quests/talk_entries/quest_delivery_tools.h"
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

    std::uint32_t GetNpcId() const { return npcId; }
    const Ref<QuestInfo>& GetQuestInfo() const { return questInfo; }
    const Ref<QuestTargetInfo>& GetQuestTargetInfo() const { return questTargetInfo; }

protected:
    void OnInitUICtrl() override;

private:
    Ref<CommonBgWidget> bgWidget;
    Ref<UIGridTemplate<std::uint64_t, QuestSelectEggGridItem>> eggGrid;
    std::uint32_t npcId = 0;
    Ref<QuestInfo> questInfo;
    Ref<QuestTargetInfo> questTargetInfo;
};

}  // namespace wm
