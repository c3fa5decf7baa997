#pragma once

#include "ui/hud/icons/hud_icon.h"

namespace wm {

enum class eMainIconItemType : int {
    eMITT_Bag = 10,
    eMITT_Computer = 11,
    eMITT_Mall = 12,
    eMITT_Activity = 13,
    eMITT_Consortia = 20,
    eMITT_Friend = 21,
    eMITT_Mail = 22,
};

/// A feature's icon outside the two containers. It works without a pet too.
class MainIconItem : public HudIcon {
public:
    MainIconItem(Handle<Node> node, eMainIconItemType iconType);
};

}  // namespace wm
