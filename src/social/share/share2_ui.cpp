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
    if (!CheckLoadResource() || !sharedCtnDict.Get(type)) {
        return;
    }
    curShareType = type;
    calledArgs = std::move(args);
    isShownByCall = true;
    // An open page closes first, so that the opening is this call's.
    if (IsVisible()) {
        SetVisible(false);
    }
    SetVisible(true);
}

// A pet whose species the tables lack has no page to show.
void Share2UI::OnNewPetDexAction(Ref<MSG::MsgPetInfo> pet) {
    if (!IsShowable(pet) || newPets.Count() >= kMostWaiting) {
        return;
    }
    newPets.push_back(std::move(pet));
    WaitForHud();
}

// One wait for all the pets that come meanwhile.
void Share2UI::WaitForHud() {
    if (!waitForHud.IsRunning()) {
        waitForHud = CoDelegator::Coroutine(OpenWhenTheHudIsUp(), this);
    }
}

Task Share2UI::OpenWhenTheHudIsUp() {
    co_await Until([] { return MainSceneUIMgr::Instance().IsMainSceneUIVisible(); });
    MainSceneOpenUIMgr::Instance().OpenUI(this);
}

// The next role must not see this one's pets.
void Share2UI::Forget() {
    newPets.clear();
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
    if (std::exchange(isShownByCall, false)) {
        sharedCtnDict.Get(curShareType)->SetArgs(std::exchange(calledArgs, {}));
    } else {
        ShowFirstNewPet();
    }
    curShareContainer = sharedCtnDict.Get(curShareType);
    for (const auto& [type, page] : sharedCtnDict) {
        page->SetVisible(page == curShareContainer);
    }
    curShareContainer->OnPreOpen();
    TBaseUI::OnPreOpen();
}

// Its pets may have been forgotten since it was queued; it then closes again.
void Share2UI::ShowFirstNewPet() {
    curShareType = eShare2Type::NewPetDex;
    shownNewPet = newPets.empty() ? nullptr : newPets.front();
    if (shownNewPet) {
        sharedCtnDict.Get(curShareType)->SetArgs({shownNewPet});
    } else {
        sharedCtnDict.Get(curShareType)->SetArgs({});
        SetVisible(false);
    }
}

void Share2UI::OnPreClose() {
    curShareContainer->OnPreClose();
    TBaseUI::OnPreClose();
    if (shownNewPet) {
        newPets.Remove(shownNewPet);
        shownNewPet = nullptr;
    }
    if (!newPets.empty()) {
        WaitForHud();
    }
}

}  // namespace wm
