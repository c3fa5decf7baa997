/*
 * Asks before a download, showing its size, and either quits or runs the caller's action.
 * ShowABSize fills in the size, picks one of two arrangements and stores the action, which OnOk
 * later takes out and runs.
 */
#include "ui/boxes/hot_update_ui.h"

#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/platform/application.h"

namespace wm {
namespace {

constexpr std::int64_t kKilobyte = 1024;
constexpr std::int64_t kMegabyte = 1024 * kKilobyte;
constexpr std::int64_t kWifiAdviceSize = 5 * kMegabyte;

// The heights that change with the Wi-Fi advice: the taller arrangement makes room for its line.
struct Arrangement {
    float sizeRowY;
    float buttonsY;
};

constexpr Arrangement kTall{18.5F, -105};
constexpr Arrangement kShort{8.5F, -88};
constexpr float kSizeRowX = 78;
constexpr float kButtonX = 150;

// Units change at exact powers of 1024: 1023 gives "1023B", 1024 gives "1.00KB" and 1536 gives
// "1.50KB". The cast to float keeps the fraction that integer division would drop.
std::string SizeText(std::int64_t bytes) {
    if (bytes < kKilobyte) {
        return Format("{0}B", bytes);
    }
    if (bytes < kMegabyte) {
        return Format("{0:F2}KB", static_cast<float>(bytes) / kKilobyte);
    }
    return Format("{0:F2}MB", static_cast<float>(bytes) / kMegabyte);
}

}  // namespace

WM_WINDOW(HotUpdateUI);

// Not `OnClick`, whose sound is not installed yet.
void HotUpdateUI::OnInitUICtrl() {
    downSizeLabel = Bind<Label>("ResourceSizeTitleLabel/ABSizeTitleLabel");
    wifiLabel = Bind<Label>("WifiLabel");
    noButton = Bind<Button>("NoButton");
    okButton = Bind<Button>("YesButton");
    noButton->SetOnClick(Application::Quit);
    okButton->SetOnClick({this, &HotUpdateUI::OnOk});
}

void HotUpdateUI::ShowABSize(std::int64_t byteSize, Action<> onOkAction) {
    if (byteSize < 1 || !CheckLoadResource()) {
        return;
    }
    downSizeLabel->SetText(SizeText(byteSize));
    // The limit itself counts as large, so exactly 5 MB already shows the advice.
    Arrange(byteSize >= kWifiAdviceSize);
    okAction = std::move(onOkAction);
    SetVisible(true);
}

void HotUpdateUI::Arrange(bool advisesWifi) {
    const Arrangement& arrangement = advisesWifi ? kTall : kShort;
    wifiLabel->GetNode()->SetActive(advisesWifi);
    // The size label is a child of its title, so moving the parent moves both.
    downSizeLabel->GetNode()->Parent()->SetLocalPosition({kSizeRowX, arrangement.sizeRowY, 0});
    noButton->GetNode()->SetLocalPosition({-kButtonX, arrangement.buttonsY, 0});
    okButton->GetNode()->SetLocalPosition({kButtonX, arrangement.buttonsY, 0});
}

// The member is emptied before the action runs, not after, so an action that calls ShowABSize
// again keeps the new one it stores there.
void HotUpdateUI::OnOk() {
    SetVisible(false);
    // Used up, so that a second tap on the closing window starts no second download.
    std::exchange(okAction, nullptr)();
}

}  // namespace wm
