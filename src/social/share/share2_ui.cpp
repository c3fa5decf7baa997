#include "social/share/share2_ui.h"

#include "core/co_delegator.h"
#include "login/login_mgr.h"
#include "pets/pet_mgr.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "social/share/new_pet_dex_share_container.h"
#include "ui/hud/main_scene_open_ui_mgr.h"
#include "ui/hud/main_scene_ui_mgr.h"
#include "ui/hud/main_ui_back_widget.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

bool IsShowable(const Ref<MSG::MsgPetInfo>& pet) {
    return pet && PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId));
}

}  // namespace

WM_WINDOW(Share2UI);

void Share2UI::Init() {
    BaseUI::Init();
    PetMgr::Instance().OnGetNewPetAction.Add(this, &Share2UI::OnNewPetDexAction);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &Share2UI::Forget);
    StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &Share2UI::OnStageSwitch);
}

void Share2UI::Release() {
    PetMgr::Instance().OnGetNewPetAction.RemoveAll(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    StageMgr::Instance().OnStartSwitchGameStageAction.RemoveAll(this);
    waitForHud.Stop();
    BaseUI::Release();
}

void Share2UI::ShowUI(eShare2Type type, IShare2UIContainer::Args args) {
    if (!CheckLoadResource()) {
        return;
    }
    curShareType = type;
    arguments.Append(std::move(args));
    SetVisible(true);
}

// A pet whose species the tables lack has no card: the page would go on showing the last pet's.
void Share2UI::OnNewPetDexAction(Ref<MSG::MsgPetInfo> pet) {
    if (!IsShowable(pet)) {
        return;
    }
    curShareType = eShare2Type::NewPetDex;
    arguments.push_back(std::move(pet));
    // The pop-up queue holds the window once, so one wait serves every pet that comes meanwhile.
    if (!waitForHud.IsRunning()) {
        waitForHud = CoDelegator::Coroutine(OpenWhenTheHudIsUp(), this);
    }
}

Task Share2UI::OpenWhenTheHudIsUp() {
    co_await Until([] { return MainSceneUIMgr::Instance().IsMainSceneUIVisible(); });
    MainSceneOpenUIMgr::Instance().OpenUI(this);
}

// The next role must not be shown this one's pets.
void Share2UI::Forget() {
    arguments.clear();
    waitForHud.Stop();
}

// A logout goes back to the login stage without losing the connection.
void Share2UI::OnStageSwitch(eGameStage target, eGameStage /*current*/) {
    if (target == eGameStage::eGS_Login) {
        Forget();
    }
}

void Share2UI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    MainUIBackWidget::AddMutexBack(this);
    sharedCtnDict.Set(eShare2Type::NewPetDex,
                      MakeRef<NewPetDexShareContainer>(BindNode("NewPetDexContainer")));
    CloseOnClick("BgContainer/CloseButton");
}

void Share2UI::OnPreOpen() {
    MainUIBackWidget::PreOpenHanle(this);
    Refresh();
    curShareContainer->OnPreOpen();
    TBaseUI::OnPreOpen();
}

void Share2UI::Refresh() {
    curShareContainer = sharedCtnDict.Get(curShareType);
    for (const auto& [type, page] : sharedCtnDict) {
        page->SetVisible(page == curShareContainer);
    }
    curShareContainer->SetArgs(arguments);
}

void Share2UI::OnPreClose() {
    curShareContainer->OnPreClose();
    TBaseUI::OnPreClose();
    if (!arguments.empty()) {
        arguments.RemoveAt(0);
    }
}

}  // namespace wm
