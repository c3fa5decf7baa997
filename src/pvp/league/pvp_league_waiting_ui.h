#pragma once

#include <cstdint>
#include <string>

#include "core/time_mgr.h"
#include "engine/base/ordered_map.h"
#include "engine/base/tracked.h"
#include "ui/framework/base_ui.h"

namespace wm {

class Button;
class Label;
class Sprite;

/// What the waiting window needs of one league's search. Script handlers derive from it too.
class IPvpLeagueWaitingHandler {
public:
    virtual ~IPvpLeagueWaitingHandler() = default;

    virtual bool IsGiveUpButtonVisible() = 0;
    /// Subscribes to the league's search replies.
    virtual void Init() = 0;
    virtual void Release() = 0;
    /// Sends the league's cancel request.
    virtual void GiveUpBtnClicked() = 0;
};

/// The own server's league.
class NormalPvpLeagueWaitingHandler : public IPvpLeagueWaitingHandler, public Tracked {
public:
    static constexpr const char* kType = "NormalPvpLeagueWaitingHandler";

    bool IsGiveUpButtonVisible() override { return true; }
    void Init() override;
    void Release() override;
    void GiveUpBtnClicked() override;

private:
    void OnStartSearchAction(std::uint32_t errorCode);
    void OnCancelSearchAction(std::uint32_t errorCode);
};

/// Shown while the server looks for a rival, until the battle begins or the player gives up.
class PvpLeagueMatchWaitingUI : public TBaseUI<PvpLeagueMatchWaitingUI>, public ITimeModule {
public:
    static constexpr std::uint32_t kMostDots = 6;

    void Init() override;
    void Release() override;

    void ShowUI(const std::string& handlerType);
    void RegisterWaitingHandle(const std::string& handlerType, Ref<IPvpLeagueWaitingHandler> handler);
    void UnregisterWaitingHandle(const std::string& handlerType) {
        pvpWaitingHandlerDict.Remove(handlerType);
    }
    Ref<IPvpLeagueWaitingHandler> getWaitingHandle() const { return pvpWaitingHandlerDict.Get(curType); }

    void OnTimeEvent(eTimeEventType eTET) override;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnGiveUp();

    Handle<Label> pointLabel;
    Handle<Button> giveUpButton;
    std::uint32_t pointNumber = 0;
    OrderedMap<std::string, Ref<IPvpLeagueWaitingHandler>> pvpWaitingHandlerDict;
    std::string curType = NormalPvpLeagueWaitingHandler::kType;
};

/// A rival found; the script library fills and drives it where it uses it.
class PvpLeagueMatchSuccessUI : public TBaseUI<PvpLeagueMatchSuccessUI> {
public:
    void ShowUI() { SetVisible(true); }

protected:
    void OnInitUICtrl() override;

private:
    Handle<Sprite> playerHeadSprite;
    Handle<Label> leagueTitleLabel;
    Handle<Label> winRateLabel;
    Handle<Label> windNumberLabel;
};

/// A layout only.
class PvpLeagueReadyUI : public TBaseUI<PvpLeagueReadyUI> {};

}  // namespace wm
