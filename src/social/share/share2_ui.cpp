#include "social/share/share2_ui.h"

#include "social/share/new_pet_dex_share_container.h"

namespace wm {

WM_WINDOW(Share2UI);

void Share2UI::ShowUI(eShare2Type type, IShare2UIContainer::Args args) {
    if (!CheckLoadResource()) {
        return;
    }
    shownPage = pages.Get(type);
    if (!shownPage) {
        return;
    }
    shownPage->SetArgs(std::move(args));
    SetVisible(true);
}

void Share2UI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    pages.Set(eShare2Type::NewPetDex, MakeRef<NewPetDexShareContainer>(BindNode("NewPetDexContainer")));
    CloseOnClick("BgContainer/CloseButton");
}

void Share2UI::OnPreOpen() {
    TBaseUI::OnPreOpen();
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
}

}  // namespace wm
