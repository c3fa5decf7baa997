#pragma once

#include "activities/store/store_category_module.h"

namespace wm {

enum class eCommonStoreDef : std::uint32_t;
class StoreUICommonCategorySharedStorePanel;

/// A point store, shown on the panel that all of them share.
class StoreUICommonCategoryModule : public StoreUICategoryModule {
public:
    StoreUICommonCategoryModule(Ref<StoreUICommonCategorySharedStorePanel> panel, eStoreCategoryType category,
                                eCommonStoreDef kind);

    void Open() override;
    void Close() override;
    void Clear() override;
    eFunctionTokenType GetFunctokenType() const override;

private:
    Ref<StoreUICommonCategorySharedStorePanel> sharedPanel;
    eCommonStoreDef storeKind;
};

}  // namespace wm
