#pragma once

#include <cstdint>
#include <string>

#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "engine/base/task.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/ui_view.h"
#include "world/game_stage.h"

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
    bool IsVisible() const { return parentGO->ActiveSelf(); }

    virtual void OnPreOpen() {}
    virtual void OnPreClose() { arguments.clear(); }
    /// Hooks of a share result flow that nothing drives yet.
    virtual void OnSharedButtonClicked() {}
    virtual void OnGetSharedResult(const std::string& /*result*/) {}
    virtual void SetArgs(Args args) { arguments = std::move(args); }

protected:
    Args arguments;

private:
    eShare2Type shareType;
};

/// Shares a picture of one thing of the player's: a page for each kind.
/// Its arguments are one queue: new pets and calls alike are appended, each opening shows the oldest, and
/// each closing takes it away. A newly obtained pet brings the page once the world's HUD is up.
class Share2UI : public TBaseUI<Share2UI> {
public:
    void Init() override;
    void Release() override;

    void ShowUI(eShare2Type type, IShare2UIContainer::Args args);
    eShare2Type GetShareType() const { return curShareType; }

    void OnNewPetDexAction(Ref<MSG::MsgPetInfo> pet);
    const IShare2UIContainer::Args& GetArguments() const { return arguments; }

    /// Whether a new pet's page is waiting for the HUD to come up.
    bool IsWaitingForHud() const { return waitForHud.IsRunning(); }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void Refresh();
    Task OpenWhenTheHudIsUp();
    void Forget();
    void OnStageSwitch(eGameStage target, eGameStage current);

    OrderedMap<eShare2Type, Ref<IShare2UIContainer>> sharedCtnDict;
    Ref<IShare2UIContainer> curShareContainer;
    eShare2Type curShareType = eShare2Type::NewPetDex;
    IShare2UIContainer::Args arguments;
    TaskHandle waitForHud;
};

}  // namespace wm
