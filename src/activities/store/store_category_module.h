#pragma once

#include "activities/store/store_category_type.h"
#include "quests/functions/function_token_type.h"
#include "ui/framework/ui_view.h"

namespace wm {

/// A page of the store window, for one category.
class StoreUICategoryModule : public UIView {
public:
    StoreUICategoryModule(Handle<Node> node, eStoreCategoryType category)
        : UIView(std::move(node)), CategoryType(category) {}

    virtual void Open() {}
    virtual void Close() {}

    /// Hides the page.
    virtual void Clear() {}

    /// The function that unlocks the page.
    virtual eFunctionTokenType GetFunctokenType() const { return eFunctionTokenType::eFTT_Store; }

    const eStoreCategoryType CategoryType;
};

}  // namespace wm
