#pragma once

#include <cstdint>
#include <typeindex>

#include "activities/store/store_category_type.h"
#include "activities/store/store_info_module.h"
#include "engine/base/ordered_map.h"
#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgStoreBuyItemRes;
}

namespace wm {

class Label;
class MainUIBackWidget;
class StoreUICategoryModule;
class StoreUICommonCategorySharedStorePanel;
class StoreUISecretCategoryModule;

/// A category's button in the store window's left column.
class StoreUITabButton : public UIView {
public:
    StoreUITabButton(Handle<Node> node, eStoreCategoryType category, Action<eStoreCategoryType> onClick);

    void SetSelected(bool selected);

    const eStoreCategoryType CategoryType;

private:
    Handle<Node> nameLabel;
    Handle<Node> selectedSprite;
    Handle<Node> nameNoSelectedLabel;
    Handle<Node> noSelectedSprite;
};

/// The store: its own goods, and the point stores of the arena, the leagues, the guild and the lottery.
class StoreUI : public TBaseUI<StoreUI> {
public:
    std::string ResourceName() override;
    void ShowUIByCategoryType(eStoreCategoryType category);

    /// The store's own goods, on one of its tabs.
    void ShowUIBySecretCategoryTab(std::uint32_t tab);

    /// Opens on the store's own goods, whatever the page asked for.
    template <class T>
    void ShowUIInfoModule() {
        ShowUIByCategoryType(eStoreCategoryType::eSCT_Secret);
    }

    /// An info page that a caller has registered under its type; the window registers none itself.
    template <class T>
    Ref<T> GetUIInfoModule() const {
        return infoModules.Get(typeid(T)).template As<T>();
    }

    template <class T>
    void RegisterUIInfoModule(Ref<T> page) {
        infoModules.Set(typeid(T), std::move(page));
    }

    void Init() override;
    void Release() override;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    void onTabClick(eStoreCategoryType category);
    bool IsCategoryOpen(const StoreUICategoryModule& page) const;
    void OnStoreBuyItemResAction(Ref<MSG::MsgStoreBuyItemRes> reply);
    void prepareSecretCells();

    eStoreCategoryType categoryType = eStoreCategoryType::eSCT_Secret;
    Ref<MainUIBackWidget> backWidget;
    List<Ref<StoreUITabButton>> tabButtons;
    Ref<StoreUICommonCategorySharedStorePanel> sharedPanel;
    Ref<StoreUISecretCategoryModule> secretPage;
    OrderedMap<eStoreCategoryType, Ref<StoreUICategoryModule>> categoryModules;
    Ref<StoreUICategoryModule> openPage;
    OrderedMap<std::type_index, Ref<IStoreInfoUIModule>> infoModules;
};

}  // namespace wm
