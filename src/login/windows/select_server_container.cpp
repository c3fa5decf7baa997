/*
 * Fills ten fixed cells with game servers and reports the one that is clicked. The constructors
 * bind the cells by numbered paths, and Refresh matches list index to cell and hides the cells
 * beyond the list's end. The recent servers differ in path and cell type, which adds the player's
 * name, level and head. The container's node may be missing: it then has no cells, and Refresh and
 * SetVisible do nothing.
 */
#include "login/windows/select_server_container.h"

#include "config/msg_cfg_tool.h"
#include "core/edition.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/text/markup.h"
#include "login/web/web_replies.h"
#include "login/windows/server_state_widget.h"
#include "ui/common_ui_tool.h"

namespace wm {
namespace {

constexpr int kCellCount = 10;
constexpr int kVestHeadCount = 6;

int HeadOf(const QNPHPReturn_GameServerInfoItem& server) {
    const int head = server.player_head_id;
    // In the vest edition, heads outside 1 to 6 become 1: both 0 and 7 give 1, while 6 stays.
    // Elsewhere the number passes unchanged.
    return Edition::IsVest() && (head < 1 || head > kVestHeadCount) ? 1 : head;
}

}  // namespace

SelectServerItemWidget::SelectServerItemWidget(Handle<Node> node, ServerAction onChoose) : UIView(node) {
    OnClick("ServerButton", [this, onChoose] {
        // The server is read at the click, so the button follows the latest Refresh and does
        // nothing before the first.
        if (shownServer) {
            onChoose(shownServer);
        }
    });
}

void SelectServerItemWidget::Refresh(const Ref<QNPHPReturn_GameServerInfoItem>& server, bool showsTags) {
    shownServer = server;
    Bind<Label>("ServerLabel")
        ->SetText(MsgCfgTool::GetMsgCfgFormat("SelectServerItemWidget_0", server->number, server->name));
    ServerStateWidget(BindNode("StateWidget")).Show(server->state);
    BindNode("TagWidget/TagSprite1")->SetActive(false);
    BindNode("TagWidget/TagSprite2")->SetActive(showsTags && server->isRecommend);
}

void RecentServerItemWidget::Refresh(const Ref<QNPHPReturn_GameServerInfoItem>& server, bool showsTags) {
    SelectServerItemWidget::Refresh(server, showsTags);
    const int level = server->player_level;
    // Escaped so that markup characters in a player's name are shown as text and do not format the
    // label.
    Bind<Label>("Player/NameLabel")->SetText(Markup::Escape(server->player_name));
    // A level below 1 leaves the label blank.
    Bind<Label>("Player/LvLabel")
        ->SetText(level >= 1 ? MsgCfgTool::GetMsgCfgFormat("SelectServerItemWidget_1", level) : "");
    CommonUITool::SetPlayerHeadSprite(Bind<Sprite>("Player/HeadBgSprite/HeadSprite"), HeadOf(*server));
}

template <class Cell>
void SelectServerContainer::AddCells(std::string_view pathPattern, const ServerAction& onChoose) {
    // The node names count from 1, so index 0 of `cells` is "ServerWidget1". Testing `parentGO` in
    // the condition stops the loop before any path is looked up under a missing node.
    for (int number = 1; parentGO && number <= kCellCount; ++number) {
        cells.push_back(MakeRef<Cell>(BindNode(Format(pathPattern, number)), onChoose));
    }
}

SelectServerContainer::SelectServerContainer(Handle<Node> node, const ServerAction& onChoose) : UIView(node) {
    AddCells<SelectServerItemWidget>("ServerWidget{0}", onChoose);
}

// Builds the base from the node alone. The base's constructor with `onChoose` would also add plain
// cells, under paths meant for the other layout.
RecentServerContainer::RecentServerContainer(Handle<Node> node, const ServerAction& onChoose)
    : SelectServerContainer(node) {
    AddCells<RecentServerItemWidget>("ScrollView/Grid/ServerWidget{0}", onChoose);
}

void SelectServerContainer::Refresh(const ServerList& servers, const std::string& title, bool showsTags) {
    if (!parentGO) {
        return;
    }
    Bind<Label>("TitleLabel")->SetText(title);
    // The loop runs over the cells, not the servers: with 12 servers the last two are not shown,
    // and with 3 the other seven cells are hidden.
    for (int index = 0; index < cells.Count(); ++index) {
        const bool isShown = servers.HasIndex(index);
        cells[index]->GetSceneNode()->SetActive(isShown);
        // A disabled server is not drawn: its cell keeps what it showed before.
        if (isShown && servers[index]->isEnable) {
            cells[index]->Refresh(servers[index], showsTags);
        }
    }
}

void SelectServerContainer::SetVisible(bool visible) {
    if (parentGO) {
        parentGO->SetActive(visible);
    }
}

}  // namespace wm
