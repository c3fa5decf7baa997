#pragma once

#include "engine/base/ordered_map.h"
#include "ui/framework/base_ui.h"
#include "world/movement/walk_checks.h"

namespace wm {

class Button;
class NpcObject;
struct ItemConfig;

/// The fossil NPC's question: hand over the fossil, or keep it.
class NpcFossileTalkUI : public TBaseUI<NpcFossileTalkUI>, public ICheckCanWalk {
public:
    enum class eNpcFossileButtonType : int { eNFBT_Give = 0, eNFBT_Cancel = 1 };

    /// Nothing unless both are given.
    void ShowUI(const Ref<NpcObject>& npc, const Ref<ItemConfig>& item);

    bool IsCanWalk() override { return !IsVisible(); }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnGive();
    void OnCancel();

    Ref<NpcObject> npcObject;
    Ref<ItemConfig> itemCfg;
    OrderedMap<eNpcFossileButtonType, Handle<Button>> fossileBtnDict;
};

}  // namespace wm
