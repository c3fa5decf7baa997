/*
 * Runs the twin channels as a table of actions: InitSDK and Login store them under function names,
 * and Callback picks one by the name and result in the SDK's answer. Callback saves the session
 * and account before it runs an action, because the login action reads them back from the
 * settings. Pay first gets an order number, then lets the derived class's PayImpl build the
 * payment message.
 */
#include "sdk/channels/kz_sdk_implment.h"

#include <nlohmann/json.hpp>

#include "app/game_data_center.h"
#include "config/msg_cfg_tool.h"
#include "core/client_config.h"
#include "core/debug_log.h"
#include "core/local_save.h"
#include "login/login_mgr.h"
#include "login/web/web_requests.h"
#include "login/windows/login_ui.h"
#include "sdk/channels/channel_messages.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

constexpr char kGameIdKey[] = "KZ_GAME_ID";
constexpr int kGameId = 100102;
constexpr char kGameName[] = "qvmlr";
constexpr char kContentProviderId[] = "100888";

// Serves as both the success and the failure action of the SDK's logout, so the game leaves its
// session whatever the result. The login window is hidden last, to have the final word over the
// two calls before it.
void LogoutFromSDK() {
    LoginMgr::Instance().LogoutDirectly();
    LoginMgr::Instance().EnterGameHandler();
    LoginUI::Instance().SetVisible(false);
}

// The token is a JSON text with the account and the session, and the account is also sent by
// itself. Both settings must have been saved by then.
void VerifySavedSession() {
    const std::string accountId = LocalSave::GetString(LocalSaveDef::SDK_ACCOUNT_ID);
    const Json token = {{"accountid", accountId},
                        {"sessionid", LocalSave::GetString(LocalSaveDef::SDK_SESSION_ID)}};
    WebReqLoginVerify::Req(static_cast<int>(QNSDKEnumLoginPlatformType::NONE), JsonTool::Write(token),
                           accountId, "", ISDKImplment::onPHPLoginVerifyCallBack);
}

std::string GameTitle() {
    return MsgCfgTool::GetMessage("NewPetDexShareContainer_3");
}

// The twins fill the two text arguments the other way round: one sends the product's name as
// ProductName and the game's title as GameExt, the other swaps them.
Json PayMessage(const ChargeConfig& product, const std::string& orderId, const std::string& productName,
                const std::string& gameExt) {
    return {{"CPOrderID", orderId},
            {"ProductName", productName},
            {"Price", product.PriceText()},
            {"ProductId", ""},
            {"ServerSId", GameDataCenter::Instance().GameInfo().ServerId()},
            {"GameExt", gameExt},
            {"CallBackUrl", PayNotifyUrl()}};
}

}  // namespace

void KZSDKImplment::InitSDK(Action<> onFinish, Action<> onFailure) {
    // The actions are stored before the request goes out, so an answer finds them however soon it
    // comes.
    CallbackSuccessDict["InitSDK"] = [this, onFinish] {
        onFinish();
        SetSuspensionViewEnabled(true);
    };
    CallbackFailureDict["InitSDK"] = [this, onFailure] {
        onFailure();
        SetSuspensionViewEnabled(false);
    };
    CallbackSuccessDict["LogoutFromSDK"] = LogoutFromSDK;
    CallbackFailureDict["LogoutFromSDK"] = LogoutFromSDK;
    // The old id is deleted before the channel check, so a build for another channel throws with
    // no id saved and nothing sent.
    LocalSave::DeleteKey(kGameIdKey);
    if (GameDataCenter::Instance().GetChannelType() != channel) {
        throw Error(Format("use {0} sdk but channel type was not, please check game version - channel type",
                           channelName));
    }
    LocalSave::SetInt(kGameIdKey, kGameId);
    SdkCallByOriel({{"GameName", kGameName},
                    {"GameKey", ClientConfig::Current().sdkGameKey},
                    {"ContentProviderID", kContentProviderId},
                    {"GameID", kGameId}});
}

void KZSDKImplment::Login() {
    // Nothing is sent to the SDK here; the two actions wait for an answer whose function is
    // "Login".
    CallbackSuccessDict["Login"] = VerifySavedSession;
    CallbackFailureDict["Login"] = [] { LoginMgr::Instance().Logout(); };
}

void KZSDKImplment::Pay(std::uint32_t gameProductId, Action<bool> callback) {
    RequestOrder(gameProductId, {this, &KZSDKImplment::PayImpl}, [callback] { callback(false); });
}

void KZSDKImplment::Callback(const std::string& jsonString) {
    const Json answer = JsonTool::ParseObject(jsonString);
    SaveMember(answer, "sessionID", LocalSaveDef::SDK_SESSION_ID);
    SaveMember(answer, "accountid", LocalSaveDef::SDK_ACCOUNT_ID);
    const std::string function = JsonTool::GetString(answer, "function");
    // A result of 0 picks the success actions, any other number the failure ones. A function
    // without a stored action is ignored.
    const auto& actions = JsonTool::GetInt(answer, "result") == 0 ? CallbackSuccessDict : CallbackFailureDict;
    if (const auto found = actions.find(function); found != actions.end()) {
        found->second();
    }
}

void BNMSSDKImplment::InitSDK(Action<> onFinish, Action<> onFailure) {
    DebugLog::LogError("[PWMark] InitSDK Start");
    KZSDKImplment::InitSDK(std::move(onFinish), std::move(onFailure));
}

void BNMSSDKImplment::Login() {
    KZSDKImplment::Login();
    DebugLog::LogError("[PWMark] InitSDK finish");
}

void BNMSSDKImplment::PayImpl(const ChargeConfig& product, const std::string& orderId) {
    // The player manager's, also in the vest edition.
    const PlayerMgr& player = PlayerMgr::Instance();
    Json message = PayMessage(product, orderId, product.Name, GameTitle());
    // Only this twin adds the role to the shared members.
    message["PlayerLevel"] = std::to_string(player.GetLevel());
    message["GameRoleID"] = std::to_string(player.GetDBID());
    message["GameRoleName"] = player.GetRoleName();
    SdkCallByOriel(message);
}

void OstrelSDKImplment::PayImpl(const ChargeConfig& product, const std::string& orderId) {
    SdkCallByOriel(PayMessage(product, orderId, GameTitle(), product.Name));
}

}  // namespace wm
