#pragma once

#include "engine/base/ref.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_table_template.h"

namespace wm {

class Label;
struct QuestInfo;

/// The HUD entry of one quest: its kind, title, task and count.
class QuestUIItem : public ListCell {
public:
    void Init(Handle<Node> node) override;
    /// Draggable or not, the entry is filled alike.
    void Refresh(const Ref<QuestInfo>& quest, bool isDrag = false);
    void Clear() override;

    const Ref<QuestInfo>& GetQuestInfo() const { return questInfo; }

private:
    void ShowKind();
    std::string CountText() const;
    void OnClickEntry();

    Ref<QuestInfo> questInfo;
    Handle<Label> questTypeLabel;
    Handle<Label> titleLabel;
    Handle<Label> questLabel;
    Handle<Label> numberLabel;
    Handle<Node> lockObject;
};

/// Traces the main-line quest on the HUD. The player may fold the entry away; the choice is kept.
class QuestUI : public TBaseUI<QuestUI> {
public:
    void Init() override;
    void Release() override;

    void LoadQuest();

    /// Lists every quest held, one entry each. Nothing opens that list.
    void loadQuestHistory();

    /// The quest window's overall mark; the panel has none of its own.
    void SetRedSprite(bool) {}

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;

private:
    void OnQuestChange(Ref<QuestInfo> quest);
    void SetExpand(bool expand);

    Handle<Node> containerGO;
    Ref<QuestUIItem> questUIItem;
    bool isExpand = true;
    Ref<UITableTemplate<std::uint32_t, QuestUIItem>> questItemDict;
};

}  // namespace wm
