/*
 * Shows a scene pet's line in a bubble and holds the player still while it is spoken. Lines arrive
 * either as a server reply through ScenePetTalkMgr or by a direct call to Talk with a text of the
 * caller's. Talk turns pet and player to each other, hands the line to the widget and opens the
 * window; the widget's callback later turns the pet back and hides the window.
 */
#include "world/scene_pets/scene_pet_talk_ui.h"

#include "core/co_delegator.h"
#include "engine/gui/text/markup.h"
#include "protocol/world/scene_pet.pb.h"
#include "ui/hud/main_scene_open_ui_mgr.h"
#include "ui/widgets/talk_label_widget.h"
#include "world/movement/walk_mgr.h"
#include "world/objects/scene_object_mgr.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"
#include "world/scene_pets/scene_pet_object.h"
#include "world/scene_pets/scene_pet_talk_mgr.h"

namespace wm {

WM_WINDOW(ScenePetTalkUI);

void ScenePetTalkUI::Init() {
    BaseUI::Init();
    WalkMgr::Instance().RegCheckCanWalk(this);
    // The subscriptions last from Init to Release, not just while the window is open, because a
    // reply has to be able to open it.
    ScenePetTalkMgr::Instance().OnPreMsgAction.Add(this, &ScenePetTalkUI::Hide);
    ScenePetTalkMgr::Instance().OnTalkResAction.Add(this, &ScenePetTalkUI::OnNpcTalkedAction);
}

void ScenePetTalkUI::Release() {
    BaseUI::Release();
    WalkMgr::Instance().UnRegCheckCanWalk(this);
    ScenePetTalkMgr::Instance().OnPreMsgAction.RemoveAll(this);
    ScenePetTalkMgr::Instance().OnTalkResAction.RemoveAll(this);
}

void ScenePetTalkUI::OnInitUICtrl() {
    talkWidget = MakeRef<TalkLabelWidget>(BindNode("Container"));
}

void ScenePetTalkUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    WalkMgr::Instance().RegCheckCanWalk(this);
}

void ScenePetTalkUI::OnPreClose() {
    BaseUI::OnPreClose();
    WalkMgr::Instance().UnRegCheckCanWalk(this);
}

bool ScenePetTalkUI::IsCanWalk() {
    // Before OnInitUICtrl has made the widget there is no line to wait for, so walking is allowed.
    return !talkWidget || !talkWidget->IsTalk();
}

void ScenePetTalkUI::Talk(const Ref<ScenePetObject>& scenePetObj, Action<> finishedAction,
                          const std::string& fightTalk) {
    const Ref<PlayerObject>& player = PlayerMgr::Instance().GetPlayerObject();
    // On this early return finishedAction does not run either, so a caller must not count on it
    // for a missing pet or player.
    if (!scenePetObj || !player || !CheckLoadResource()) {
        return;
    }
    // Only the pet's turn is undone, by ResetRotation in the callback; the player keeps facing the
    // pet.
    if (scenePetObj->IsRotation()) {
        scenePetObj->FaceTo(player->GetPosition());
    }
    player->FaceTo(scenePetObj->GetPosition());
    // The pet's own line comes from the server, so it is shown as plain text.
    const std::string line = fightTalk.empty() ? Markup::Escape(scenePetObj->GetTalk()) : fightTalk;
    // The callback holds its own reference to the pet, so the object outlives its removal from the
    // world. ResetRotation then finds no node and does nothing.
    talkWidget->ShowTips({line}, {this, [this, scenePetObj, finishedAction] {
                                      if (finishedAction) {
                                          // The caller's action is put off instead of being run
                                          // inside the widget's callback.
                                          CoDelegator::DelayFrameAction(finishedAction);
                                      }
                                      scenePetObj->ResetRotation();
                                      // A line that replaced this one keeps the bubble.
                                      if (!talkWidget->IsTalk()) {
                                          Hide();
                                      }
                                  }});
    MainSceneOpenUIMgr::Instance().OpenUI(this);
}

void ScenePetTalkUI::OnNpcTalkedAction(Ref<MSG::MsgScenePetTalkRes> res) {
    const Ref<SceneObject> pet =
        SceneObjectMgr::Instance().GetObject(eSceneNodeType::eGOT_ScenePet, res->objid);
    // The empty text selects the pet's own line, and Talk itself turns away an empty pet.
    Talk(pet.As<ScenePetObject>(), nullptr, {});
}

}  // namespace wm
