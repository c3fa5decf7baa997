/*
 * Fills one poster and sets up the models it pictures. Texts and badges go into the widget itself,
 * while the role and the team's pets are created under the anchors of the stage form with the same
 * index, whose camera is projected onto the poster's model texture. ShareUI both switches the
 * posters and holds the stage, so a poster shows only once that stage is loaded. Models last as
 * long as one showing: each showing creates them anew and hiding destroys them.
 */
#include "social/share/share_form_container.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/text/markup.h"
#include "engine/gui/texture_widget.h"
#include "login/login_mgr.h"
#include "login/process/login_process_module.h"
#include "login/web/web_replies.h"
#include "pets/dex/pet_dex_mgr.h"
#include "pets/pet_enums.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "pvp/gyms/gym_mgr.h"
#include "social/fashion/stylish_wear_mgr.h"
#include "social/share/share_pos_scene_node.h"
#include "social/share/share_ui.h"
#include "world/players/player_mgr.h"
#include "world/preview/preview_stage.h"

namespace wm {
namespace {

// Stands in when there is no login module or no selected server, so the label still gets a number.
constexpr int kNoServerNumber = 1;

int ServerNumber() {
    const Ref<LoginProcessModule> login = LoginMgr::Instance().GetLoginModule<LoginProcessModule>();
    const Ref<QNPHPReturn_GameServerInfoItem> server = login ? login->GetSelectGateServerInfo() : nullptr;
    return server ? server->number : kNoServerNumber;
}

}  // namespace

ShareInfoContainer::ShareInfoContainer(Handle<Node> node)
    : UIView(std::move(node)),
      serverAndNameLabel(Bind<Label>("ServerAndNameLabel")),
      playerIdLabel(Bind<Label>("PlayerIdLabel")),
      petDexLabel(Bind<Label>("PetDexLabel")) {}

void ShareInfoContainer::Refresh() {
    const PlayerMgr& player = PlayerMgr::Instance();
    const PetDexMgr& dex = PetDexMgr::Instance();
    // The role name is escaped because it goes into a formatted label, where markup inside it
    // would otherwise be read as markup.
    serverAndNameLabel->SetText(MsgCfgTool::GetMsgCfgFormat(
        "ShareUI_ServerAndName", Markup::Escape(player.GetRoleName()), ServerNumber()));
    playerIdLabel->SetText(MsgCfgTool::GetMsgCfgFormat("ShareUI_PlayerId", player.GetDBID()));
    petDexLabel->SetText(MsgCfgTool::GetMsgCfgFormat("ShareUI_PetDex", dex.GetCatchedPetDexCnt(),
                                                     dex.GetCatchedPetDexShinyCnt(),
                                                     PetConfig::MaxPetDexNumber()));
}

ShareBadgeWidget::ShareBadgeWidget(Handle<Node> node)
    : UIView(std::move(node)),
      backBadgeSprite(Bind<Sprite>("BackBadgeSprite")),
      frontBadgeSprite(Bind<Sprite>("FrontBadgeSprite")) {}

// Only the front sprite is switched; the back one stays as the layout has it.
void ShareBadgeWidget::SetIsOwn(bool isOwn) {
    frontBadgeSprite->GetNode()->SetActive(isOwn);
}

ShareFormContainer::ShareFormContainer(std::uint32_t index, Handle<Node> node)
    : UIView(std::move(node)),
      formIndex(index),
      qrCodeTexture(Bind<TextureWidget>("QRCodeTexture")),
      modelTexture(Bind<TextureWidget>("ModelTexture")),
      shareInfoContainer(MakeRef<ShareInfoContainer>(BindNode("InfoContainer"))) {
    // The number serves twice, as the node's suffix and later as the gym index: badge 3 sits on
    // BadgeContainer/BadgeWidget3 and shows its face once gym 3 is passed.
    for (std::uint32_t badge = 1; badge <= kBadges; ++badge) {
        badgeWidgetDict.Set(
            badge, MakeRef<ShareBadgeWidget>(BindNode(Format("BadgeContainer/BadgeWidget{0}", badge))));
    }
}

void ShareFormContainer::SetVisible(bool visible) {
    if (visible) {
        Show();
    } else {
        Hide();
    }
}

// Looked up on each call instead of being kept, and null when the stage did not load or has no
// form of this index; callers must check.
Ref<SharePosGOFormContainer> ShareFormContainer::StageForm() const {
    const Ref<SharePosSceneNode>& stage = ShareUI::Instance().GetSharePosSceneNode();
    return stage ? stage->GetSharePosForm(formIndex) : nullptr;
}

void ShareFormContainer::Show() {
    const Ref<SharePosGOFormContainer> stageForm = StageForm();
    if (!stageForm) {
        return;
    }
    for (const auto& [gymIndex, badge] : badgeWidgetDict) {
        badge->SetIsOwn(GymMgr::Instance().IsPassedGymByGymIndex(gymIndex));
    }
    shareInfoContainer->Refresh();
    // Removes the models of an earlier showing, so that a repeated call does not put a second role
    // and team on the same anchors. It also switches off the stage form and the poster, so both
    // must be switched on after it.
    Hide();
    playerGO = Node::Create("Player", stageForm->GetPlayerPosGO());
    playerAvatar = PreviewStage::AddRole(playerGO, PlayerMgr::Instance().GetRoleType(),
                                         StylishWearMgr::Instance().GetAvatarInfo(), {}, {});
    ShowTeam(*stageForm);
    PreviewStage::Project(*stageForm->GetCamera(), *modelTexture);
    stageForm->SetVisible(true);
    parentGO->SetActive(true);
}

// Eggs have no model, and leave their anchor empty.
void ShareFormContainer::ShowTeam(const SharePosGOFormContainer& stageForm) {
    for (const auto& [slot, pet] : PetMgr::Instance().GetTeamAllPetInfo()) {
        const Handle<Node> anchor = stageForm.GetPetPosGO(slot);
        // An empty slot, or one the stage has no anchor for, is skipped like an egg, and the other
        // pets keep their own places.
        if (!pet || pet->isEgg || !anchor) {
            continue;
        }
        const Handle<Node> model =
            PetTool::CreatePetObjectSkin(pet->petCfgId, static_cast<ePetSexType>(pet->sex), pet->isShiny);
        if (model) {
            model->SetParent(anchor);
            // Zeroed after the parent is set, because local values count from the parent: the
            // model then stands exactly on its anchor and faces its way.
            model->SetLocalPosition({});
            model->SetLocalEulerAngles({});
            // Kept by slot so that Hide can destroy it.
            petObjectDict.Set(slot, model);
        }
    }
}

// May be called repeatedly or before any showing, as closing the window hides every poster: the
// handles are emptied after the models are destroyed, so a second call finds none.
void ShareFormContainer::Hide() {
    if (playerGO) {
        playerGO->Destroy();
    }
    playerGO = nullptr;
    playerAvatar = nullptr;
    for (const auto& [slot, model] : petObjectDict) {
        if (model) {
            model->Destroy();
        }
    }
    petObjectDict.clear();
    if (const Ref<SharePosGOFormContainer> stageForm = StageForm()) {
        stageForm->SetVisible(false);
    }
    parentGO->SetActive(false);
}

}  // namespace wm
