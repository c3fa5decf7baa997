/*
 * Lets the player pick a game server from a list of areas. ShowUI requests the player's servers,
 * Refresh fills the area list and two of the containers from the answer, and a click on an area
 * reaches SelectArea, which switches containers and, for a numbered area, requests its servers. A
 * choice in a container goes to the login module and closes the window. List positions and area
 * ids run in opposite directions and are converted through areaMax, so Refresh sets it before it
 * adds or selects anything.
 */
#include "login/windows/select_server_ui.h"

#include "config/msg_cfg_tool.h"
#include "engine/gui/label.h"
#include "login/login_mgr.h"
#include "login/process/login_process_module.h"
#include "login/web/web_requests.h"
#include "ui/boxes/waiting_ui.h"
#include "ui/trvx_ui_tool.h"

namespace wm {
namespace {

// Positions serve as grid keys and as sort order. The numbered areas follow the two fixed entries,
// so another fixed entry has to move kFirstAreaPosition up.
constexpr int kRecentPosition = 0;
constexpr int kRecommendedPosition = 1;
constexpr int kFirstAreaPosition = 2;
constexpr int kServersPerArea = 10;
constexpr float kSpringStrength = 50;

/// Each area costs a list entry, so a wild count from the back end must not be believed.
constexpr int kMostServers = 10'000;

/// The pattern spells the range 11-20 from "1" and 2.
std::string AreaName(int areaId) {
    // Area 1 passes an empty prefix, as a 0 would show up in front of its first number. Area 12
    // passes "11" and 12, which spells 111-120.
    return MsgCfgTool::GetMsgCfgFormat("SelectServerUI_4", areaId == 1 ? "" : std::to_string(areaId - 1),
                                       areaId);
}

}  // namespace

WM_WINDOW(SelectServerUI);

void SelectServerAreaWidget::Init(Handle<Node> node) {
    ChoiceCell::Init(node);
    // onChoose is read when the click comes, so AddArea can set or replace it after Init without
    // touching the button.
    OnClick("ServerButton", [this] { onChoose(); });
}

std::string SelectServerUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void SelectServerUI::OnInitUICtrl() {
    serverAreaGrid = MakeRef<UIGridTemplate<int, SelectServerAreaWidget>>(
        Bind<Grid>("Container/ServerListContainer/ScrollView/Grid"),
        BindNode("Container/ServerListContainer/ScrollView/ServerAreaWidget"));
    lastServerNameLabel = Bind<Label>("Container/TitleContainer/LeastLabel");
    // The three containers share this action, so a choice in any of them ends in ChooseServer.
    const ServerAction choose(this, &SelectServerUI::ChooseServer);
    recomServerContainer =
        MakeRef<SelectServerContainer>(BindNode("Container/RecommendServerContainer"), choose);
    recentServerContainer =
        MakeRef<RecentServerContainer>(BindNode("Container/RecentServerContainer"), choose);
    serverContainer = MakeRef<SelectServerContainer>(BindNode("Container/ServerContainer"), choose);
    CloseOnClick("Container/BgContainer/BlurButton");
}

void SelectServerUI::ShowUI() {
    if (!CheckLoadResource()) {
        return;
    }
    WaitingUI::Instance().ShowUI(true);
    WebReqPlayerServers::Req({this, [this](Ref<QNPHPReturn_GameRecentServerInfoList> servers) {
                                  WaitingUI::Instance().ShowUI(false);
                                  // Without an answer the window still opens, with whatever it
                                  // held before.
                                  if (servers) {
                                      Refresh(*servers);
                                  }
                                  SetVisible(true);
                              }});
}

void SelectServerUI::Refresh(const QNPHPReturn_GameRecentServerInfoList& servers) {
    const std::string recentName = MsgCfgTool::GetMessage("SelectServerUI_1");
    const std::string recommendedName = MsgCfgTool::GetMessage("SelectServerUI_0");
    // Rounds up, so that a partly filled area gets its entry: 25 servers give (25 + 9) / 10 = 3
    // areas, and 0 give none. Clamping comes first, which also keeps the addition from
    // overflowing.
    areaMax = (std::clamp(servers.serverCount, 0, kMostServers) + kServersPerArea - 1) / kServersPerArea;

    serverAreaGrid->RemoveAll();
    AddArea(kRecentPosition, recentName);
    AddArea(kRecommendedPosition, recommendedName);
    for (int index = 0; index < areaMax; ++index) {
        // The highest area comes first: with areaMax 3, positions 2, 3 and 4 show areas 3, 2 and
        // 1.
        AddArea(kFirstAreaPosition + index, AreaName(areaMax - index));
    }
    // Comes after the entries are added, because it marks one of them as selected. The recent
    // position needs no request of its own.
    SelectArea(kRecentPosition);
    serverAreaGrid->SpringBeginDefault(kSpringStrength);

    recomServerContainer->Refresh(servers.recommendServers, recommendedName, true);
    recentServerContainer->Refresh(servers.recentServers, recentName, false);
    // Emptied when there is none, or another account's last server would stay on show.
    lastServerNameLabel->SetText(servers.recentServers.empty() ? "" : servers.recentServers.front()->name);
}

void SelectServerUI::AddArea(int position, const std::string& name) {
    const Ref<SelectServerAreaWidget> entry = serverAreaGrid->GetOrAdd(position);
    entry->SetOrder(position);
    entry->SetText(name);
    // Captures the position, not the area id; SelectArea works out the id from areaMax at the time
    // of the click.
    entry->onChoose = [this, position] { SelectArea(position); };
}

void SelectServerUI::SelectArea(int position) {
    for (const auto& [place, entry] : serverAreaGrid->GetAllGridItem()) {
        // Setting every entry in one pass also clears the mark of the previous choice.
        entry->SetSelected(place == position);
    }
    recentServerContainer->SetVisible(position == kRecentPosition);
    recomServerContainer->SetVisible(position == kRecommendedPosition);
    // Hidden until RequestArea has its answer, so the servers of the area chosen before do not
    // stand under the new selection.
    serverContainer->SetVisible(false);
    if (position >= kFirstAreaPosition) {
        // Undoes the reversed order of Refresh: with areaMax 3, position 2 gives area 3 and
        // position 4 gives area 1.
        RequestArea(areaMax - position + kFirstAreaPosition);
    }
}

void SelectServerUI::RequestArea(int areaId) {
    WaitingUI::Instance().ShowUI(true);
    WebReqGameServers::Req(areaId, {this, [this, areaId](Ref<QNPHPReturn_GameServerInfoList> area) {
                                        WaitingUI::Instance().ShowUI(false);
                                        if (area) {
                                            // Reverses the answer's own list in place, so the last
                                            // server in it is shown first.
                                            area->allServerInfoList.Reverse();
                                            serverContainer->Refresh(area->allServerInfoList,
                                                                     AreaName(areaId), true);
                                            serverContainer->SetVisible(true);
                                        }
                                    }});
}

void SelectServerUI::ChooseServer(Ref<QNPHPReturn_GameServerInfoItem> server) {
    LoginMgr::Instance().GetLoginModule<LoginProcessModule>()->SetSelectGateServer(std::move(server));
    SetVisible(false);
}

}  // namespace wm
