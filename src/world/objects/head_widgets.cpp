/*
 * Builds the name and title widgets that float over heads. A constructor copies the template for
 * the object's kind into a HUD panel, hidden, and a `UIFollowTarget` then keeps the copy over the
 * head. Without a template or a panel `parentGO` stays empty, and the later calls have no effect.
 */
#include "world/objects/head_widgets.h"

#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/scene/node.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/objects/hud_utility.h"
#include "world/players/player_title_sprite.h"

namespace wm {
namespace {

using enum ePlayerTitleType;

Handle<Node> CreateHidden(std::string_view templateName, Handle<Node> panel, Handle<Node> head) {
    const Handle<Node> widget = panel ? HudUtility::CreateHudSceneNode(templateName, panel) : nullptr;
    if (!widget) {
        return nullptr;
    }
    // The copy does not yet hold this object's name or title, so it starts hidden.
    widget->SetActive(false);
    widget->GetOrAdd<UIFollowTarget>()->target = std::move(head);
    return widget;
}

}  // namespace

SceneObjectNameWidget::SceneObjectNameWidget(Handle<Node> head, eSceneNodeType type) {
    if (type == eSceneNodeType::eGOT_Player) {
        parentGO = CreateHidden("PlayerName", HudUtility::GetPlayerPanelGO(), head);
    } else if (type == eSceneNodeType::eGOT_Npc) {
        parentGO = CreateHidden("NpcName", HudUtility::GetNpcPanelGO(), head);
    }
    if (parentGO) {
        nameLabel = parentGO->Get<Label>("NameLabel");
    }
}

void SceneObjectNameWidget::SetName(std::string name) {
    if (nameLabel) {
        nameLabel->SetText(std::move(name));
        // Setting a name also shows the widget, even if `SetVisible(false)` hid it before.
        SetVisible(true);
    }
}

void SceneObjectNameWidget::SetVisible(bool visible) {
    if (parentGO) {
        parentGO->SetActive(visible);
    }
}

void SceneObjectNameWidget::Release() {
    if (parentGO) {
        // The handle is emptied before the node goes, so a second `Release` finds nothing to
        // destroy.
        std::exchange(parentGO, nullptr)->Destroy();
    }
    nameLabel = nullptr;
}

SceneObjectTitleWidget::SceneObjectTitleWidget(Handle<Node> head, eSceneNodeType type) {
    if (type == eSceneNodeType::eGOT_Player) {
        parentGO = CreateHidden("PlayerTitle", HudUtility::GetPlayerPanelGO(), head);
    }
    if (parentGO) {
        titleSprite = parentGO->Get<Sprite>("TitleSprite");
    }
}

void SceneObjectTitleWidget::SetTitle(ePlayerTitleType title) {
    // A title that the sprite cannot show counts as none, which makes the next call hide the
    // widget rather than leave an empty or outdated picture.
    titleType = PlayerTitleSprite::Show(titleSprite, title) ? title : ePTT_None;
    SetVisible(true);
}

void SceneObjectTitleWidget::SetVisible(bool visible) {
    if (parentGO) {
        // Showing the whole object passes true here, and a player without a title must still get
        // no widget.
        parentGO->SetActive(visible && titleType != ePTT_None);
    }
}

void SceneObjectTitleWidget::Release() {
    if (parentGO) {
        std::exchange(parentGO, nullptr)->Destroy();
    }
    titleSprite = nullptr;
}

}  // namespace wm
