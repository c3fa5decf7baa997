#pragma once

#include "net/protocol_tools.h"
#include "support/harness.h"
#include "ui/framework/base_ui.h"

namespace wm::sandbox {
class GameServer;
}  // namespace wm::sandbox

namespace wm::test {

/// The game without its start-up and without servers: the sample tables are loaded, every module runs and
/// windows open over a plain backdrop. The test plays the server.
///
///     using BagGallery = test::WindowTest;
///     TEST_F(BagGallery, Sale) { Receive(MSG_ITEM_SYNC, items); Show<ItemSaleUI>(); Shot("item_sale"); }
class WindowTest : public GuiTest {
protected:
    WindowTest();
    ~WindowTest() override;

    /// Hands the client a message, as if the server had sent it.
    void Receive(MsgTypes type, const Record& record);

    template <class T>
    void Receive(MsgTypes type, const Ref<T>& record) {
        Receive(type, *record);
    }

    /// Steps until every window has finished opening or closing.
    void Settle();

    /// Lets the client and the sandbox answer each other, and then the windows settle, for a few rounds: a
    /// reply may bring a request that brings another.
    void Settle(sandbox::GameServer& server);

    template <class Window>
    Window& Show() {
        Window::Instance().SetVisible(true);
        Settle();
        return Window::Instance();
    }

private:
    void RunGameFrame();

    Tracked lifetime;
};

}  // namespace wm::test
