/*
 * Provides the steps that the start-up states call: finding the channel id, the back end's address
 * and the pre-login texts, and offering a retry. What is found goes into GameDataCenter and the
 * message config, where later states read it.
 */
#include "app/version/startup_steps.h"

#include "app/game_data_center.h"
#include "assets/local_asset_mgr.h"
#include "assets/resource_path.h"
#include "config/message_config.h"
#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "core/local_save.h"
#include "engine/io/files.h"
#include "engine/platform/package.h"
#include "login/web/web_requests.h"
#include "sdk/channel_data.h"
#include "ui/boxes/confirm_box_ui.h"

namespace wm::StartupSteps {
namespace {

constexpr float kRetryPauseSeconds = 1.5F;

std::string PackagedPreMessages() {
    const Ref<TextAsset> asset = LocalAssetMgr::Instance().LoadConfig("sys/PreMessage", "PreMessage");
    // A missing asset becomes an empty text, which LoadPreMessages reports.
    return asset ? asset->text : "";
}

}  // namespace

void LoadChannelData() {
    Guard("channelData.json", [] {
        if (const auto text = Package::Read("channelData.json")) {
            const int channelId = ChannelData::FromJson(*text).selectedChannelId;
            Log::Info("GetSdkChannelDataState channelid ->  {0}", channelId);
            GameDataCenter::Instance().GetVersionInfo().channelId = static_cast<std::uint32_t>(channelId);
        }
    });
}

void CheckBackEndUrl(Action<> onDone) {
    // A saved address wins, so no request is made once one has succeeded.
    if (const std::string saved = LocalSave::GetString(LocalSaveDef::WEB_PHP_URL); !saved.empty()) {
        GameDataCenter::Instance().GetVersionInfo().GamePHPURL = saved;
        onDone();
        return;
    }
    // The action is captured by value, because the reply may come after this function has
    // returned.
    WebReqBackEndAddr::Req([onDone](const std::string& address) {
        if (!address.empty()) {
            GameDataCenter::Instance().GetVersionInfo().GamePHPURL = address;
            LocalSave::SetString(LocalSaveDef::WEB_PHP_URL, address);
        }
        // Runs after an empty address too, which is neither used nor saved.
        onDone();
    });
}

std::string PreMessageFile() {
    return ResourcePath::Combine(ResourcePath::GetPersistDataFilePath(), kPreMessageFileName);
}

void LoadPreMessages() {
    Guard("The pre-login texts", [] {
        const std::optional<std::string> downloaded = Files::ReadIfPresent(PreMessageFile());
        // The packaged texts are loaded only when there is no downloaded file.
        const std::string text = downloaded ? *downloaded : PackagedPreMessages();
        if (text.empty()) {
            Log::Error("premessage cfg is empty");
        } else {
            PreMessageConfigMgr::Instance().Load(text);
        }
    });
}

void OfferRetry(Action<> request, std::string_view messageKey) {
    // The English fallback matters because a request can fail before LoadPreMessages has run, as
    // the one for the language does. Choosing to retry repeats the request after the pause, not at
    // once.
    ConfirmBoxUI::Instance().ShowRetryOrQuit(
        PreMsgCfgTool::GetMessage(messageKey, "CONNECT SERVER FAILED, PLEASE TRY AGAIN"),
        [request] { CoDelegator::DelaySecondsAction(kRetryPauseSeconds, request); });
}

}  // namespace wm::StartupSteps
