/*
 * Runs the chat window: a tab strip picks one of five pages, and events from ChatMgr reach the
 * page that shows. Opening subscribes to ChatMgr, shows the tab held in curTabType and hides a
 * currency bar that another window has open. Closing undoes the subscriptions and the hiding, but
 * leaves the page itself shown. A tab change hides every page before showing one, so each page's
 * close hook runs before its open hook.
 */
#include "social/chat/chat_ui.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/layout/anchor.h"
#include "engine/gui/ui_root.h"
#include "items/currency/currency_ui.h"
#include "protocol/activity/friend.pb.h"
#include "protocol/world/player_info.pb.h"
#include "social/chat/chat_mgr.h"
#include "social/chat/chat_pages.h"
#include "social/social_tabs.h"
#include "ui/boxes/hints_ui.h"
#include "ui/hud/background_ui.h"
#include "ui/trvx_ui_tool.h"

namespace wm {
namespace {

// Must equal both the highest eChatUITabType and the number of pages in chatUIModuleDict, because
// ShowTab finds the page at tab - 1.
constexpr int kTabCount = 5;

}  // namespace

WM_WINDOW(ChatUI);

std::string ChatUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void ChatUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    chatTabContainer = MakeRef<SocialTabStrip>(BindNode("Container/TabContainer"), kTabCount,
                                               Action<int>{this, &ChatUI::ShowTab});
    // The anchor follows the safe area by itself.
    uiAnchor = Bind<Anchor>("Container");
    // The layout's own offset is kept because OnAfterOpen overwrites the anchor's and has to start
    // from the same value at every opening.
    anchorOffset = uiAnchor->offset;
    const std::string pages = "Container/ContentContainer/";
    // Held apart from the list as well, since whisper events need this page's own type to ask for
    // the current partner.
    whisperPage = MakeRef<ChatWhipserUIModule>(BindNode(pages + "PrivateContainer"));
    // By tab: world, this server, guild, whispers, system.
    chatUIModuleDict = {
        MakeRef<ChatWorldUIModule>(BindNode(pages + "WorldContainer")),
        MakeRef<ChatServerUIModule>(BindNode(pages + "ServerContainer")),
        MakeRef<ChatConsortiaUIModule>(BindNode(pages + "ConsortiaContainer")),
        whisperPage,
        MakeRef<ChatSystemUIModule>(BindNode(pages + "SystemContainer")),
    };
    CloseOnClick("Container/CloseButton");
    CloseOnClick("BlurButton");
}

void ChatUI::Show(eChatUITabType tab) {
    // Has to come before SetVisible, because OnPreOpen reads curTabType to choose the first page.
    curTabType = tab;
    SetVisible(true);
}

void ChatUI::ChatWithPlayer(const MSG::MsgProxyPlayerInfoRes& player) {
    ChatMgr::Instance().ChatWithPlayer(player);
    OpenWhispers();
}

void ChatUI::ChatWithPlayer(const MSG::MsgFriendInfo& friendInfo) {
    ChatMgr::Instance().ChatWithPlayer(friendInfo);
    OpenWhispers();
}

// The tab is chosen after the window is shown, as OnPreOpen selects curTabType and would otherwise
// replace the whispers. curTabType stays as it was, so this detour does not change the tab of a
// later plain opening.
void ChatUI::OpenWhispers() {
    SetVisible(true);
    if (CheckLoadResource()) {
        chatTabContainer->ShowTabInfo(static_cast<int>(eChatUITabType::eCUITT_Whipser));
    }
}

eChatUITabType ChatUI::GetCurChatType() const {
    // The strip exists only after OnInitUICtrl; until then the answer is the tab that the next
    // opening will show.
    return chatTabContainer ? static_cast<eChatUITabType>(chatTabContainer->GetTabType()) : curTabType;
}

std::uint32_t ChatUI::GetChatChannelType(eChatUITabType tab) {
    switch (tab) {
        case eChatUITabType::eCUITT_CrossServer:
            return eCCT_CrossServer;
        case eChatUITabType::eCUITT_ThisServer:
            return eCCT_ThisServer;
        case eChatUITabType::eCUITT_Consortia:
            return eCCT_Consortia;
        case eChatUITabType::eCUITT_Whipser:
            return eCCT_Whipser;
        // The system tab ends here: it has no channel of its own, and OnTalkMsgSync skips it on
        // eCCT_None.
        default:
            return eCCT_None;
    }
}

void ChatUI::ShowTab(int tab) {
    ShowChatModule(*chatUIModuleDict[tab - 1]);
}

void ChatUI::ShowChatModule(IChatUIModule& page) {
    // The page to be shown is hidden too, even if it already shows. Its hooks run on every call,
    // so this pairs each subscription made in OnPreOpen with an earlier removal.
    for (const Ref<IChatUIModule>& each : chatUIModuleDict) {
        each->SetVisible(false);
    }
    page.SetVisible(true);
}

void ChatUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    ChatMgr& chat = ChatMgr::Instance();
    chat.OnTalkMsgSyncAction.Add(this, &ChatUI::OnTalkMsgSync);
    chat.OnTalkWisperAction.Add(this, &ChatUI::OnTalkWisper);
    chat.OnTalkMsgDeleteAction.Add(this, &ChatUI::OnTalkMsgDelete);
    chat.OnTalkErrorAction.Add(this, &ChatUI::OnTalkError);
    chatTabContainer->ShowTabInfo(static_cast<int>(curTabType));
    HideBorrowedBar();
    // A contact that is known already is not listed twice.
    chat.LeastUserReq();
}

void ChatUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    const BackgroundUI& border = BackgroundUI::Instance();
    const float safeLeft = GuiSpace::SafeRect().min.x - GuiSpace::ScreenRect().min.x;
    const float left = border.IsVisible() ? static_cast<float>(border.GetMarginWidth()) : safeLeft;
    // Only the difference from the safe area is added. With a safe left edge of 44 and a border
    // margin of 120, x grows by 76; without the border, left equals safeLeft and the layout's
    // offset returns.
    uiAnchor->offset = {anchorOffset.x + left - safeLeft, anchorOffset.y};
    uiAnchor->Refresh();
}

void ChatUI::OnPreClose() {
    TBaseUI::OnPreClose();
    ChatMgr& chat = ChatMgr::Instance();
    chat.OnTalkMsgSyncAction.Remove(this, &ChatUI::OnTalkMsgSync);
    chat.OnTalkWisperAction.Remove(this, &ChatUI::OnTalkWisper);
    chat.OnTalkMsgDeleteAction.Remove(this, &ChatUI::OnTalkMsgDelete);
    chat.OnTalkErrorAction.Remove(this, &ChatUI::OnTalkError);
    ShowBorrowedBar();
    // The page shown last keeps its subscriptions until the next opening or tab change closes it.
}

// The list glides on while the window closes, building rows up to its last frame.
void ChatUI::OnAfterClose() {
    TBaseUI::OnAfterClose();
    // Closing the window does not clear a page's own active flag, so IsVisible still finds the
    // page that was showing.
    for (const Ref<IChatUIModule>& page : chatUIModuleDict) {
        if (auto* messages = dynamic_cast<ChatCommonUIModule*>(page.Get()); messages && page->IsVisible()) {
            messages->MeasureRows();
        }
    }
}

// The HUD's bar hides with the HUD; a full-screen window's own bar would lie on the chat's close button.
void ChatUI::HideBorrowedBar() {
    CurrencyUI& bar = CurrencyUI::Instance();
    // Read before the bar is hidden, and true only if this window is the one hiding it, so a bar
    // that was already hidden is not brought up on closing.
    isBarHidden = bar.IsOpenByOtherUI() && bar.IsVisible();
    if (isBarHidden) {
        bar.SetVisible(false);
    }
}

void ChatUI::ShowBorrowedBar() {
    CurrencyUI& bar = CurrencyUI::Instance();
    // The window that owned the bar may have closed in the meantime; then the bar stays as it is
    // and only the flag is reset.
    if (isBarHidden && bar.IsOpenByOtherUI()) {
        bar.SetVisible(true);
    }
    isBarHidden = false;
}

void ChatUI::OnTalkMsgSync(const List<std::uint32_t>& channels) {
    const std::uint32_t channel = GetChatChannelType(GetCurChatType());
    // A batch for other channels changes nothing on screen: with the guild tab open, a list
    // holding only eCCT_ThisServer stops here.
    if (channel == eCCT_None || !channels.Contains(channel)) {
        return;
    }
    for (const Ref<IChatUIModule>& page : chatUIModuleDict) {
        if (page->IsVisible()) {
            page->Refresh();
        }
    }
}

void ChatUI::OnTalkWisper(std::uint64_t partnerId) {
    // A whisper from anyone but the partner now open leaves the page untouched, which spares the
    // reader a rebuilt list.
    if (whisperPage->IsVisible() && whisperPage->GetCurrentWisperUserId() == partnerId) {
        whisperPage->Refresh();
    }
}

void ChatUI::OnTalkMsgDelete(const std::string& chatId) {
    for (const Ref<IChatUIModule>& page : chatUIModuleDict) {
        // RemoveMsgId belongs to ChatCommonUIModule, so the cast passes over pages of another
        // type.
        if (auto* messages = dynamic_cast<ChatCommonUIModule*>(page.Get()); messages && page->IsVisible()) {
            messages->RemoveMsgId(chatId);
        }
    }
}

void ChatUI::OnTalkError(std::uint32_t code) {
    HintsUI::Instance().ShowString(MsgCfgTool::GetErrorText("ChatUI_Error", code));
}

}  // namespace wm
