#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

enum class eShare2Type : int { NewPetDex = 1 };

/// One page of the sharing window. Its arguments are the pets it shows.
class IShare2UIContainer : public UIView {
public:
    using Args = List<Ref<MSG::MsgPetInfo>>;

    IShare2UIContainer(Handle<Node> node, eShare2Type type) : UIView(std::move(node)), shareType(type) {}

    eShare2Type GetShareType() const { return shareType; }
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

    virtual void OnPreOpen() {}
    virtual void OnPreClose() { arguments.clear(); }
    void SetArgs(Args args) { arguments = std::move(args); }

protected:
    Args arguments;

private:
    eShare2Type shareType;
};

/// Shares a picture of one thing of the player's: a page for each kind.
class Share2UI : public TBaseUI<Share2UI> {
public:
    void ShowUI(eShare2Type type, IShare2UIContainer::Args args);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    OrderedMap<eShare2Type, Ref<IShare2UIContainer>> pages;
    Ref<IShare2UIContainer> shownPage;
};

}  // namespace wm
