/*
 * Turns an icon kind into the window that a click opens: the constructor stores the kind in the
 * click callback handed to HudIcon, and the switch reads it at click time.
 */
#include "ui/hud/icons/main_icon_item.h"

#include "activities/window/activity_ui.h"
#include "ui/hud/hud_actions.h"

namespace wm {
namespace {

void Open(eMainIconItemType iconType) {
    using enum eMainIconItemType;
    // A value outside the listed kinds matches no case, so its click does nothing.
    switch (iconType) {
        case eMITT_Bag:
            return HudIcons::OpenBag();
        case eMITT_Computer:
            return HudActions::OpenWindow("PetNewUI");
        case eMITT_Mall:
            return HudIcons::OpenStore();
        case eMITT_Activity:
            // As the window was left: its last use, and no tab asked for.
            return ActivityUI::Instance().SetVisible(true);
        case eMITT_Consortia:
            return HudActions::OpenWindow("StylishWearUI");
        case eMITT_Friend:
            return HudActions::OpenWindow("FriendUI");
        case eMITT_Mail:
            return HudActions::OpenWindow("MailUI");
    }
}

}  // namespace

// The callback keeps its own copy of the kind, since it outlives this call.
MainIconItem::MainIconItem(Handle<Node> node, eMainIconItemType iconType)
    : HudIcon(std::move(node), [iconType] { Open(iconType); }) {}

}  // namespace wm
