#pragma once

#include <cstdint>
#include <string>

#include "engine/base/list.h"
#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgFriendInfo;
struct MsgProxyPlayerInfoRes;
}  // namespace MSG

namespace wm {

class Anchor;
class ChatSystemUIModule;
class ChatWhipserUIModule;
class ChatWorldUIModule;
class IChatUIModule;
class SocialTabStrip;

enum class eChatUITabType : int {
    eCUITT_CrossServer = 1,
    eCUITT_ThisServer = 2,
    eCUITT_Consortia = 3,
    eCUITT_Whipser = 4,
    eCUITT_System = 5,
};

/// The chat: a strip of five tabs and one page per tab, of which one shows.
class ChatUI : public TBaseUI<ChatUI> {
public:
    std::string ResourceName() override;

    /// Opens on that tab.
    void Show(eChatUITabType tab);

    /// Adds the player to the recent contacts and opens the whispers; the player picks the partner there.
    void ChatWithPlayer(const MSG::MsgProxyPlayerInfoRes& player);
    void ChatWithPlayer(const MSG::MsgFriendInfo& friendInfo);

    eChatUITabType GetCurChatType() const;
    static std::uint32_t GetChatChannelType(eChatUITabType tab);

    ChatWhipserUIModule& GetWhisperPage() const { return *whisperPage; }

    /// Hides every page, then shows that one.
    void ShowChatModule(IChatUIModule& page);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;
    void OnAfterClose() override;

private:
    void ShowTab(int tab);
    void OnTalkMsgSync(const List<std::uint32_t>& channels);
    void OnTalkWisper(std::uint64_t partnerId);
    void OnTalkMsgDelete(const std::string& chatId);
    void OnTalkError(std::uint32_t code);
    void OpenWhispers();
    void HideBorrowedBar();
    void ShowBorrowedBar();

    Ref<SocialTabStrip> chatTabContainer;

    /// Keeps the window inside the safe area, or clear of the border background's side bar.
    Handle<Anchor> uiAnchor;
    Vec2 anchorOffset;

    /// By tab, in the strip's order.
    List<Ref<IChatUIModule>> chatUIModuleDict;
    Ref<ChatWhipserUIModule> whisperPage;
    eChatUITabType curTabType = eChatUITabType::eCUITT_CrossServer;

    /// The currency bar of a full-screen window that the chat hid while it is open.
    bool isBarHidden = false;
};

}  // namespace wm
