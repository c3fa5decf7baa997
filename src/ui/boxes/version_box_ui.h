#pragma once

#include <string>

#include "ui/boxes/box_widget.h"

namespace MSG {
struct ClientToLoginServerCheckVersionRes;
}

namespace wm {

enum class LoginVersionError : int;

/// Offers or forces a newer client.
class VersionBoxUI : public TBoxUI<VersionBoxUI, BoxWidget::Clicks::Silent> {
public:
    void Init() override;
    void Release() override;

    /// Yes and OK leave the box open. An unknown type shows nothing.
    void ShowMsgBoxUI(eMessageBoxType eMBT, std::string content, Action<> okAction = nullptr,
                      Action<> noAction = nullptr);

    /// Asks about a newer big or small version, as far as the back end wants it offered or forced.
    void OnCheckLoginVersionAction(LoginVersionError versionError, const std::string& downloadUrl);

    /// The login server's answer to the client's version.
    void onVersionAction(LoginVersionError versionError, Ref<MSG::ClientToLoginServerCheckVersionRes>);

    /// The login server has refused this client: update or quit.
    void ShowUI(LoginVersionError versionError);

private:
    void Show(eMessageBoxType eMBT, std::string content, const std::string& noCaptionKey, Action<> okAction,
              Action<> noAction);

    bool isInited = false;
};

}  // namespace wm
