#include "social/share/share2_ui.h"

#include "core/co_delegator.h"
#include "login/login_mgr.h"
#include "pets/pet_mgr.h"
#include "social/share/new_pet_dex_share_container.h"
#include "ui/hud/main_scene_open_ui_mgr.h"
#include "ui/hud/main_scene_ui_mgr.h"

namespace wm {

WM_WINDOW(Share2UI);

void Share2UI::Init() {
    BaseUI::Init();
    PetMgr::Instance().OnGetNewPetAction.Add(this, &Share2UI::OnNewPetDexAction);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &Share2UI::OnDisConnecAction);
}

void Share2UI::Release() {
    PetMgr::Instance().OnGetNewPetAction.RemoveAll(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    waitForHud.Stop();
    BaseUI::Release();
}

void Share2UI::ShowUI(eShare2Type type, IShare2UIContainer::Args args) {
    if (!CheckLoadResource()) {
        return;
    }
    shownPage = pages.Get(type);
    if (!shownPage) {
        return;
    }
    shownPage->SetArgs(std::move(args));
    isShownByCall = true;
    SetVisible(true);
}

// One wait for all the pets that come meanwhile; the page shows the first of them.
void Share2UI::OnNewPetDexAction(Ref<MSG::MsgPetInfo> pet) {
    if (!pet || newPets.Count() >= kMostWaiting) {
        return;
    }
    newPets.push_back(std::move(pet));
    if (!waitForHud.IsRunning()) {
        waitForHud = CoDelegator::Coroutine(OpenWhenTheHudIsUp(), this);
    }
}

Task Share2UI::OpenWhenTheHudIsUp() {
    co_await Until([] { return MainSceneUIMgr::Instance().IsMainSceneUIVisible(); });
    MainSceneOpenUIMgr::Instance().OpenUI(this);
}

// The next role must not see this one's pets.
void Share2UI::OnDisConnecAction() {
    newPets.clear();
    waitForHud.Stop();
}

void Share2UI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    pages.Set(eShare2Type::NewPetDex, MakeRef<NewPetDexShareContainer>(BindNode("NewPetDexContainer")));
    CloseOnClick("BgContainer/CloseButton");
}

void Share2UI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    isShowingNewPet = !isShownByCall && !newPets.empty();
    if (isShowingNewPet) {
        shownPage = pages.Get(eShare2Type::NewPetDex);
        shownPage->SetArgs({newPets.front()});
    }
    for (const auto& [type, page] : pages) {
        page->SetVisible(page == shownPage);
    }
    if (shownPage) {
        shownPage->OnPreOpen();
    }
}

void Share2UI::OnPreClose() {
    TBaseUI::OnPreClose();
    if (shownPage) {
        shownPage->OnPreClose();
    }
    if (isShowingNewPet && !newPets.empty()) {
        newPets.RemoveAt(0);
    }
    isShowingNewPet = false;
    isShownByCall = false;
}

}  // namespace wm
