/*
 * Presents one kind of point store as a page of the store window by driving a panel shared with
 * the other pages. Opening shows the page's kind there; closing or clearing empties the panel
 * whichever page filled it, so the old page must be closed before the new one opens.
 */
#include "activities/store/store_common_page.h"

#include "activities/store/common_store_mgr.h"
#include "activities/store/store_shared_panel.h"

namespace wm {

// The base class is initialised first, so the panel's node is read before the panel is moved into
// the member.
StoreUICommonCategoryModule::StoreUICommonCategoryModule(Ref<StoreUICommonCategorySharedStorePanel> panel,
                                                         eStoreCategoryType category, eCommonStoreDef kind)
    : StoreUICategoryModule(panel->GetSceneNode(), category),
      sharedPanel(std::move(panel)),
      storeKind(kind) {}

void StoreUICommonCategoryModule::Open() {
    sharedPanel->Show(storeKind);
}

void StoreUICommonCategoryModule::Close() {
    sharedPanel->Clear();
}

void StoreUICommonCategoryModule::Clear() {
    sharedPanel->Clear();
}

eFunctionTokenType StoreUICommonCategoryModule::GetFunctokenType() const {
    using enum eCommonStoreDef;
    using enum eFunctionTokenType;
    switch (storeKind) {
        case eCSD_Arena:
            return eFTT_ArenaLeague;
        case eCSD_PvpLeague:
            return eFTT_PvpLeague;
        case eCSD_CrossLeague:
            return eFTT_CrossServPvp;
        case eCSD_Consortia:
            return eFTT_Consortia;
        case eCSD_LotteryStore:
            return eFTT_LotteryEgg;
        // The war-token and eCSD_LendaryPet kinds end up here, under the store's own unlock.
        default:
            return eFTT_Store;
    }
}

}  // namespace wm
