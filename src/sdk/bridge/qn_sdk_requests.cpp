#include "sdk/bridge/qn_sdk_requests.h"

#include <nlohmann/json.hpp>

#include "app/game_data_center.h"
#include "core/json_tool.h"
#include "sdk/channels/sdk_implment.h"

namespace wm {
namespace {

constexpr int kNoCallbackId = -1;

std::string OneMember(const char* name, const Json& value) {
    return JsonTool::Write(Json::object({{name, value}}));
}

Json PayPayload(const QNGC2SDK_003_002_ReqBuyGoods& goods, const AccountDataInfo& account) {
    GameDataCenter& data = GameDataCenter::Instance();
    return {{"gameOrderId", goods.gameOrderId},
            {"sdkProductId", goods.sdkProductId},
            {"gameProductId", goods.gameProductId},
            {"gameProductName", goods.gameProductName},
            {"currency", goods.currency},
            {"rmbMoney", goods.rmbMoney},
            {"usMoney", goods.usMoney},
            {"sdkValue", goods.sdkValue},
            {"gameextinfo", goods.gameExtInfo},
            {"gameAccountId", std::to_string(account.AccountId())},
            {"gamePlayerId", std::to_string(account.roleId)},
            {"gamePlayerName", account.roleName},
            {"gamePlayerLevel", std::to_string(account.roleLevel)},
            {"gameServerId", std::to_string(account.ServerId())},
            {"gameServerName", account.ServerName()},
            {"gamePartName", account.partName},
            {"gameVipLevel", std::to_string(account.vipLevel)},
            {"gameGemNum", std::to_string(account.diamond)},
            {"gameSilverNum", std::to_string(account.gold)},
            {"rechargeCallBackUrl", goods.rechargeCallBackUrl},
            {"platformID", data.GetPlatformId()},
            {"gameID", 0},
            {"carrier", nullptr},
            {"channal", std::to_string(static_cast<int>(data.GetChannelType()))},
            {"adfrom1", nullptr},
            {"adfrom2", nullptr},
            {"rsaprivateKey", ""},
            {"rechargeSignUrl", ""},
            {"rechargeSignKey", ""}};
}

}  // namespace

std::string QNGC2SDK_001_007_ReqReadyStreammingAssetFile::makeData(const std::string& srcPath,
                                                                   const std::string& targetPath) {
    return JsonTool::Write({{"srcFilePath", srcPath.substr(srcPath.starts_with('/') ? 1 : 0)},
                            {"targetFilePath", targetPath},
                            {"callbackId", kNoCallbackId}});
}

std::string QNGC2SDK_001_008_ReqDeleteFile::makeData(const std::string& filePath) {
    return JsonTool::Write({{"filePath", filePath}, {"callbackId", kNoCallbackId}});
}

std::string QNGC2SDK_002_006_ReqUserCenterAmount::makeData(QNSDKEnumLoginPlatformType loginType) {
    return OneMember("loginType", loginType);
}

std::string QNGC2SDK_002_007_ReqUserCenterMsgByIndex::makeData(int index,
                                                               QNSDKEnumLoginPlatformType loginType) {
    return JsonTool::Write({{"index", index}, {"loginType", loginType}});
}

std::string QNGC2SDK_003_002_ReqBuyGoods::makeData(const QNGC2SDK_003_002_ReqBuyGoods& goods,
                                                   const AccountDataInfo& account) {
    return JsonTool::Write(PayPayload(goods, account));
}

std::string QNGC2SDK_003_005_ReqSDKShowPrice::makeData(const std::string& sdkGoodsId) {
    return sdkGoodsId.empty() ? "" : OneMember("sdkGoodsId", sdkGoodsId);
}

std::string QNGC2SDK_003_006_ReqSDKCheckPay::makeData(const std::string& rechargeCallBackUrl,
                                                      const AccountDataInfo& account) {
    QNGC2SDK_003_002_ReqBuyGoods noGoods;
    noGoods.rechargeCallBackUrl = rechargeCallBackUrl;
    Json payload = PayPayload(noGoods, account);
    payload.erase("gameextinfo");
    return JsonTool::Write(payload);
}

std::string QNGC2SDK_004_005_ReqADGameEvent::makeData(const SDKGameEvent& event,
                                                      const AccountDataInfo& account) {
    return JsonTool::Write({{"eventIndex", event.eventType},
                            {"achievedLevel", "0"},
                            {"sdkProductId", event.sdkProductId},
                            {"rmbMoney", event.rmbMoney},
                            {"usMoney", event.usMoney},
                            {"extInfo", event.extInfo},
                            {"accountId", std::to_string(account.AccountId())},
                            {"serverId", std::to_string(account.ServerId())},
                            {"serverName", account.ServerName()},
                            {"playerId", std::to_string(account.roleId)},
                            {"playerName", account.roleName},
                            {"playerLevel", std::to_string(account.roleLevel)},
                            {"partName", account.partName},
                            {"vipLevel", std::to_string(account.vipLevel)},
                            {"gem", std::to_string(account.diamond)},
                            {"silver", std::to_string(account.gold)},
                            {"createRoleTime", std::to_string(account.CreateRoleTime())},
                            {"sex", std::to_string(static_cast<int>(account.roleType))}});
}

std::string QNGC2SDK_005_001_ReqOpenUrl::makeData(const std::string& openUrl) {
    return OneMember("openUrl", openUrl);
}

std::string QNGC2SDK_005_003_ReqPermessions::makeData(const std::string& permession) {
    return JsonTool::Write({{"callbackId", kNoCallbackId}, {"permession", permession}});
}

std::string QNGC2SDK_005_005_ReqShowMsgCallBack::makeData(int eventId) {
    return OneMember("eventId", eventId);
}

std::string QNGC2SDK_005_006_ReqStorageSizeByPath::makeData(const std::string& path) {
    return OneMember("path", path);
}

std::string QNGC2SDK_005_007_ReqStorageSize::makeData(QNEnumStorageSizeType type) {
    return OneMember("typeId", type);
}

std::string QNGC2SDK_011_001_ReqSDKLogin::makeData(QNSDKEnumLoginPlatformType loginType, bool isAutoLogin,
                                                   const std::string& extValue) {
    return JsonTool::Write(
        {{"loginType", loginType}, {"isAutoLogin", isAutoLogin ? 1 : 0}, {"extValue", extValue}});
}

}  // namespace wm
