#pragma once

#include <optional>
#include <string>

#include "engine/base/ordered_map.h"
#include "engine/base/tracked.h"
#include "engine/script/script_value.h"
#include "protocol/system/msg_types.pb.h"
#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class Button;
class CommonBgWidget;
class Label;
class PvpLeagueAllPetContainer;
class PlayerGradeContainer;
class PvpLeagueMatchUI;
class PvpLeaguePetTeamContainer;
class Sprite;

/// What the match window does for one league. Script handlers derive from it too.
class IPvpLeagueMatchHandler {
public:
    explicit IPvpLeagueMatchHandler(PvpLeagueMatchUI* window = nullptr) : pvpMatchUI(window) {}
    virtual ~IPvpLeagueMatchHandler() = default;

    virtual void OnPreOpen() {}
    virtual void OnPreClose() {}
    virtual void Refresh() {}
    /// At most six, in team order.
    virtual List<Ref<MSG::MsgPetInfo>> GetTeamPetList(int /*teamIndex*/) { return {}; }
    virtual void OnStartMatchButtonClicked() {}
    virtual void OnAddPet(Ref<MSG::MsgPetInfo> /*pet*/) {}
    virtual void OnRemovePet(Ref<MSG::MsgPetInfo> /*pet*/) {}
    /// The reply that the start button waits for.
    virtual MsgTypes GetStartResType() { return MSG_PVPLEAGUE_START_SEARCH_RES; }

protected:
    PvpLeagueMatchUI* pvpMatchUI;
};

/// The own server's league.
class NormalPvpLeagueMatchHandler : public IPvpLeagueMatchHandler, public Tracked {
public:
    static constexpr const char* kType = "NormalPvpLeagueMatchHandler";

    using IPvpLeagueMatchHandler::IPvpLeagueMatchHandler;

    void Refresh() override;
    List<Ref<MSG::MsgPetInfo>> GetTeamPetList(int teamIndex) override;
    void OnStartMatchButtonClicked() override;
    void OnAddPet(Ref<MSG::MsgPetInfo> pet) override;
    void OnRemovePet(Ref<MSG::MsgPetInfo> pet) override;

private:
    void refreshPlayerInfo();
};

/// Edits a league team and starts a search, for whichever league's handler it is opened with.
class PvpLeagueMatchUI : public TBaseUI<PvpLeagueMatchUI> {
public:
    void Init() override;

    /// A type that has no handler opens nothing. The arguments are the handler's to read.
    void ShowUI(const std::string& handlerType, List<ScriptValue> arguments = {});
    template <class Handler>
    void ShowUI(List<ScriptValue> arguments = {}) {
        ShowUI(Handler::kType, std::move(arguments));
    }
    /// The first registration of a type wins.
    void RegMatchHandler(const std::string& handlerType, Ref<IPvpLeagueMatchHandler> handler);
    void UnRegMatchHandler(const std::string& handlerType) { pvpLeagueHandlerDict.Remove(handlerType); }
    Ref<IPvpLeagueMatchHandler> GetCurLeageMatchHandler() const { return pvpLeagueHandlerDict.Get(curType); }
    /// Those of the last opening; none once the window has closed.
    const std::optional<List<ScriptValue>>& GetArgs() const { return cutomArguments; }

    const Ref<PvpLeaguePetTeamContainer>& GetCurPetTeamContainer() const { return petTeamContainer; }
    const Ref<PvpLeagueAllPetContainer>& GetAllPetContainer() const { return allPetContainer; }
    int GetPageIndex() const;
    List<Ref<MSG::MsgPetInfo>> GetTeamPetList(int pageIndex) const;
    List<Ref<MSG::MsgPetInfo>> GetCurTeamPetList() const { return GetTeamPetList(GetPageIndex()); }
    void Refresh();

    Handle<Sprite> playerHeadSprite;
    Handle<Label> winRateLabel;
    Handle<Label> windNumberLabel;
    Handle<Label> fightPowerLabel;
    Ref<PlayerGradeContainer> playerGradeContainer;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnStart();

    Ref<CommonBgWidget> commonBgWidget;
    Ref<PvpLeagueAllPetContainer> allPetContainer;
    Ref<PvpLeaguePetTeamContainer> petTeamContainer;
    Handle<Label> buttonName;
    Handle<Button> startButton;
    std::optional<List<ScriptValue>> cutomArguments;
    OrderedMap<std::string, Ref<IPvpLeagueMatchHandler>> pvpLeagueHandlerDict;
    std::string curType = NormalPvpLeagueMatchHandler::kType;
};

}  // namespace wm
