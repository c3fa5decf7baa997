#include "sdk/bridge/qn_sdk_protocol_mgrs.h"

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

std::string CopyPayload(const std::string& srcPath, const std::string& targetPath) {
    return JsonTool::Write({{"srcFilePath", srcPath.substr(srcPath.starts_with('/') ? 1 : 0)},
                            {"targetFilePath", targetPath},
                            {"callbackId", kNoCallbackId}});
}

std::string EntryPayload(int index, QNSDKEnumLoginPlatformType loginType) {
    return JsonTool::Write({{"index", index}, {"loginType", loginType}});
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

std::string CheckPayPayload(const std::string& rechargeCallBackUrl, const AccountDataInfo& account) {
    QNGC2SDK_003_002_ReqBuyGoods noGoods;
    noGoods.rechargeCallBackUrl = rechargeCallBackUrl;
    Json payload = PayPayload(noGoods, account);
    payload.erase("gameextinfo");
    return JsonTool::Write(payload);
}

std::string EventPayload(const SDKGameEvent& event, const AccountDataInfo& account) {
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

}  // namespace

void QNSDKMainId001ProtocolMgr::reqSID001Permessions(SDKReply<QNSDKReturn_SDKPermessions> done) {
    permessions.Send(done);
}

void QNSDKMainId001ProtocolMgr::reqSID002InitSDK(Action<bool> done) {
    initSDK.Send(done);
}

void QNSDKMainId001ProtocolMgr::reqSID003UpdateSDK(Action<bool> done) {
    updateSDK.Send(done);
}

void QNSDKMainId001ProtocolMgr::reqSID004SDKConfig(SDKReply<QNSDKReturn_SDKConfig> done) {
    sdkConfig.Send(done);
}

void QNSDKMainId001ProtocolMgr::reqSID007ReadyStreammingAssetFile(
    const std::string& srcPath, const std::string& targetPath,
    SDKReply<QNSDKReturn_ReadyStreammingAssetFil> done) {
    readyStreammingAssetFile.Send(done, CopyPayload(srcPath, targetPath));
}

void QNSDKMainId001ProtocolMgr::reqSID008DeleteFile(const std::string& filePath,
                                                    SDKReply<QNSDKReturn_DeleteFile> done) {
    deleteFile.Send(done, JsonTool::Write({{"filePath", filePath}, {"callbackId", kNoCallbackId}}));
}

void QNSDKMainId001ProtocolMgr::reqSID009ReadyOBBFile(const std::string& srcPath,
                                                      const std::string& targetPath,
                                                      SDKReply<QNSDKReturn_ReadyOBBFil> done) {
    readyOBBFile.Send(done, CopyPayload(srcPath, targetPath));
}

void QNSDKMainId001ProtocolMgr::reqSID010ExitGame(Action<bool> done) {
    exitGame.Send(done);
}

void QNSDKMainId001ProtocolMgr::reqSID011SDKIsHaveExitGameTipBox(
    SDKReply<QNSDKReturn_SDKIsHaveExitGameTipBox> done) {
    sdkIsHaveExitGameTipBox.Send(done);
}

void QNSDKMainId001ProtocolMgr::reqSID013SDKIsShowExitTipBoxForInGame(
    SDKReply<QNSDKReturn_SDKIsShowExitTipBoxForInGame> done) {
    sdkIsShowExitTipBoxForInGame.Send(done);
}

void QNSDKMainId001ProtocolMgr::reqSID014SDKAdfrom(SDKReply<QNSDKReturn_SDKAdfrom> done) {
    sdkAdfrom.Send(done);
}

void QNSDKMainId002ProtocolMgr::reqSID006UserCenterAmount(QNSDKEnumLoginPlatformType loginType,
                                                          SDKReply<QNSDKReturn_UserCenterAmount> done) {
    userCenterAmount.Send(done, OneMember("loginType", loginType));
}

void QNSDKMainId002ProtocolMgr::reqSID007UserCenterMsgByIndex(int index, QNSDKEnumLoginPlatformType loginType,
                                                              SDKReply<QNSDKReturn_UserCenterMsg> done) {
    userCenterMsgByIndex.Send(done, EntryPayload(index, loginType));
}

void QNSDKMainId002ProtocolMgr::reqSID008ProcessUserCenterByIndex(int index,
                                                                  QNSDKEnumLoginPlatformType loginType,
                                                                  Action<bool> done) {
    processUserCenterByIndex.Send(done, EntryPayload(index, loginType));
}

void QNSDKMainId003ProtocolMgr::reqSID001IsUsePlatformPayWnd(SDKReply<QNSDKReturn_IsUsePlatformPayWnd> done) {
    isUsePlatformPayWnd.Send(done);
}

void QNSDKMainId003ProtocolMgr::reqSID002BuyGoods(const QNGC2SDK_003_002_ReqBuyGoods& goods,
                                                  const AccountDataInfo& account, Action<bool> done) {
    buyGoods.Send(done, JsonTool::Write(PayPayload(goods, account)));
}

void QNSDKMainId003ProtocolMgr::reqSID004IsHaveSDKShowPrice(SDKReply<QNSDKReturn_IsHaveSDKShowPrice> done) {
    isHaveSDKShowPrice.Send(done);
}

void QNSDKMainId003ProtocolMgr::reqSID005SDKShowPrice(const std::string& sdkGoodsId,
                                                      SDKReply<QNSDKReturn_SDKShowPrice> done) {
    sdkShowPrice.Send(done, sdkGoodsId.empty() ? "" : OneMember("sdkGoodsId", sdkGoodsId));
}

void QNSDKMainId003ProtocolMgr::reqSID006SDKCheckPay(const std::string& rechargeCallBackUrl,
                                                     const AccountDataInfo& account, Action<bool> done) {
    sdkCheckPay.Send(done, CheckPayPayload(rechargeCallBackUrl, account));
}

void QNSDKMainId003ProtocolMgr::reqSID007IsGetGameOrderId(SDKReply<QNSDKReturn_IsGetGameOrderId> done) {
    isGetGameOrderId.Send(done);
}

void QNSDKMainId003ProtocolMgr::reqSID008IsGetSDKRechargeUrl(SDKReply<QNSDKReturn_IsGetSDKRechargeUrl> done) {
    isGetSDKRechargeUrl.Send(done);
}

void QNSDKMainId004ProtocolMgr::reqSID005ADGameEvent(const SDKGameEvent& event,
                                                     const AccountDataInfo& account, Action<bool> done) {
    aDGameEvent.Send(done, EventPayload(event, account));
}

void QNSDKMainId005ProtocolMgr::reqSID001OpenUrl(const std::string& url, Action<bool> done) {
    openUrl.Send(done, OneMember("openUrl", url));
}

void QNSDKMainId005ProtocolMgr::reqSID002ReStartGame(Action<bool> done) {
    reStartGame.Send(done);
}

void QNSDKMainId005ProtocolMgr::reqSID003Permessions(const std::string& permession,
                                                     SDKReply<QNSDKReturn_Permessions> done) {
    permessions.Send(done, JsonTool::Write({{"callbackId", kNoCallbackId}, {"permession", permession}}));
}

void QNSDKMainId005ProtocolMgr::reqSID005ShowMsgCallBack(int eventId, Action<bool> done) {
    showMsgCallBack.Send(done, OneMember("eventId", eventId));
}

void QNSDKMainId005ProtocolMgr::reqSID006StorageSizeByPath(const std::string& path,
                                                           SDKReply<QNSDKReturn_StorageSizeByPath> done) {
    storageSizeByPath.Send(done, OneMember("path", path));
}

void QNSDKMainId005ProtocolMgr::reqSID007ReadyStreammingAssetFile(QNEnumStorageSizeType type,
                                                                  SDKReply<QNSDKReturn_StorageSize> done) {
    storageSize.Send(done, OneMember("typeId", type));
}

void QNSDKMainId005ProtocolMgr::reqSID008ClearAllLocalPush(Action<bool> done) {
    clearAllLocalPush.Send(done);
}

void QNSDKMainId005ProtocolMgr::reqSID009AppInfo(SDKReply<QNSDKReturn_AppInfo> done) {
    appInfo.Send(done);
}

void QNSDKMainId011ProtocolMgr::reqSID001SDKLogin(QNSDKEnumLoginPlatformType loginType, bool isAutoLogin,
                                                  const std::string& extValue, LoginReply done) {
    const Json payload = {
        {"loginType", loginType}, {"isAutoLogin", isAutoLogin ? 1 : 0}, {"extValue", extValue}};
    login.Request(done, JsonTool::Write(payload), [this](int errorCode, const std::string& data) {
        const bool success = errorCode == 0;
        login.Deliver(success, success ? ReadSDKResult<QNSDKReturn_SDKLogin>(data) : nullptr, data);
    });
}

void QNSDKMainId011ProtocolMgr::reqSID002BrantChannelId(Action<bool, int> done) {
    channelId.Request(done, "", [this](int errorCode, const std::string& data) {
        if (const auto result = errorCode == 0 ? ReadSDKResult<QNSDKReturn_BrantChannelId>(data) : nullptr) {
            channelId.Deliver(true, result->BrantChannelId);
        }
    });
}

}  // namespace wm
