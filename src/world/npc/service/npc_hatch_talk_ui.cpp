/*
 * Lets the player choose between giving a parent, taking one back and cancelling, and passes on to
 * the window for that choice. Each opening lays the buttons out anew from the count that
 * PetHatchMgr reports and registers this window as a walk check; closing unregisters it. Every
 * choice hides both the talk window and this one.
 */
#include "world/npc/service/npc_hatch_talk_ui.h"

#include "engine/gui/controls/button.h"
#include "pets/acquisition/hatch_pet_ui.h"
#include "pets/acquisition/hatch_select_pet_ui.h"
#include "pets/acquisition/pet_hatch_mgr.h"
#include "quests/talk/npc_talk_ui.h"
#include "world/movement/walk_mgr.h"

namespace wm {

WM_WINDOW(NpcHatchTalkUI);

void NpcHatchTalkUI::OnInitUICtrl() {
    using enum eNpcHatchButtonType;
    hatchBtnDict.Set(eNHBT_Give, OnClick("ButtonContainer/GiveButton", [this] { OnGive(); }));
    hatchBtnDict.Set(eNHBT_Get, OnClick("ButtonContainer/GetButton", [this] { OnGet(); }));
    hatchBtnDict.Set(eNHBT_Cancel, OnClick("ButtonContainer/CancelButton", [this] { OnCancel(); }));
}

void NpcHatchTalkUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    ArrangeButtons();
    WalkMgr::Instance().RegCheckCanWalk(this);
}

void NpcHatchTalkUI::OnPreClose() {
    BaseUI::OnPreClose();
    WalkMgr::Instance().UnRegCheckCanWalk(this);
}

// Cancel stands lowest, then take back while a parent is placed, then give while there is room for one.
void NpcHatchTalkUI::ArrangeButtons() {
    using enum eNpcHatchButtonType;
    // All buttons go dark first, since an earlier opening may have shown one that the present
    // count rules out.
    for (const auto& [type, button] : hatchBtnDict) {
        button->GetNode()->SetActive(false);
    }
    const std::uint32_t parents = PetHatchMgr::Instance().GetHatchPetCnt();
    List<eNpcHatchButtonType> shown{eNHBT_Cancel};
    if (parents != 0) {
        shown.push_back(eNHBT_Get);
    }
    if (parents <= 1) {
        shown.push_back(eNHBT_Give);
    }
    for (int i = 0; i < shown.Count(); ++i) {
        const Handle<Node> node = hatchBtnDict.At(shown[i])->GetNode();
        // The place in the list sets the height, so a missing button leaves no gap: one parent
        // gives Cancel at -220, Get at -110 and Give at 0, while no parent gives Cancel at -220
        // and Give at -110.
        node->SetLocalPosition({0, kFirstButtonY + kButtonStep * static_cast<float>(i), 0});
        node->SetActive(true);
    }
}

void NpcHatchTalkUI::OnGive() {
    NpcTalkUI::Instance().SetVisible(false);
    HatchSelectPetUI::Instance().SetVisible(true);
    SetVisible(false);
}

void NpcHatchTalkUI::OnGet() {
    NpcTalkUI::Instance().SetVisible(false);
    HatchPetUI::Instance().SetVisible(true);
    SetVisible(false);
}

void NpcHatchTalkUI::OnCancel() {
    NpcTalkUI::Instance().SetVisible(false);
    SetVisible(false);
}

}  // namespace wm
