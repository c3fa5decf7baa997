#pragma once

#include <string>

#include "core/singleton.h"
#include "sdk/bridge/qn_sdk_request_kind.h"
#include "sdk/sdk_enums.h"

// The numbered requests to the SDK host: a manager for each main id, a method for each sub id.
namespace wm {

struct AccountDataInfo;
struct SDKGameEvent;

/// What is bought. The payload adds the buyer and the channel.
struct QNGC2SDK_003_002_ReqBuyGoods {
    std::string rechargeCallBackUrl;
    std::string gameOrderId;
    std::string sdkProductId;
    std::string gameProductId;
    std::string gameProductName;
    std::string currency;
    std::string rmbMoney;
    std::string usMoney;
    std::string sdkValue;
    std::string gameExtInfo;
};

/// Permissions, start-up, files and exit dialogs.
class QNSDKMainId001ProtocolMgr : public QNSingleton<QNSDKMainId001ProtocolMgr> {
public:
    void reqSID001Permessions(SDKReply<QNSDKReturn_SDKPermessions> done = {});
    void reqSID002InitSDK(Action<bool> done = {});
    void reqSID003UpdateSDK(Action<bool> done = {});
    void reqSID004SDKConfig(SDKReply<QNSDKReturn_SDKConfig> done = {});
    void reqSID007ReadyStreammingAssetFile(const std::string& srcPath, const std::string& targetPath,
                                           SDKReply<QNSDKReturn_ReadyStreammingAssetFil> done = {});
    void reqSID008DeleteFile(const std::string& filePath, SDKReply<QNSDKReturn_DeleteFile> done = {});
    void reqSID009ReadyOBBFile(const std::string& srcPath, const std::string& targetPath,
                               SDKReply<QNSDKReturn_ReadyOBBFil> done = {});
    void reqSID010ExitGame(Action<bool> done = {});
    void reqSID011SDKIsHaveExitGameTipBox(SDKReply<QNSDKReturn_SDKIsHaveExitGameTipBox> done = {});
    void reqSID013SDKIsShowExitTipBoxForInGame(SDKReply<QNSDKReturn_SDKIsShowExitTipBoxForInGame> done = {});
    void reqSID014SDKAdfrom(SDKReply<QNSDKReturn_SDKAdfrom> done = {});

private:
    SDKRecordKind<QNSDKReturn_SDKPermessions> permessions{1, 1};
    SDKFlagKind initSDK{1, 2};
    SDKFlagKind updateSDK{1, 3};
    SDKRecordKind<QNSDKReturn_SDKConfig> sdkConfig{1, 4};
    SDKRecordKind<QNSDKReturn_ReadyStreammingAssetFil> readyStreammingAssetFile{1, 7, SDKFailureData::Read};
    SDKRecordKind<QNSDKReturn_DeleteFile> deleteFile{1, 8};
    SDKRecordKind<QNSDKReturn_ReadyOBBFil> readyOBBFile{1, 9, SDKFailureData::Read};
    SDKFlagKind exitGame{1, 10};
    SDKRecordKind<QNSDKReturn_SDKIsHaveExitGameTipBox> sdkIsHaveExitGameTipBox{1, 11};
    SDKRecordKind<QNSDKReturn_SDKIsShowExitTipBoxForInGame> sdkIsShowExitTipBoxForInGame{1, 13};
    SDKRecordKind<QNSDKReturn_SDKAdfrom> sdkAdfrom{1, 14};
};

/// The SDK's user centre.
class QNSDKMainId002ProtocolMgr : public QNSingleton<QNSDKMainId002ProtocolMgr> {
public:
    void reqSID006UserCenterAmount(QNSDKEnumLoginPlatformType loginType,
                                   SDKReply<QNSDKReturn_UserCenterAmount> done = {});
    void reqSID007UserCenterMsgByIndex(int index, QNSDKEnumLoginPlatformType loginType,
                                       SDKReply<QNSDKReturn_UserCenterMsg> done = {});
    void reqSID008ProcessUserCenterByIndex(int index, QNSDKEnumLoginPlatformType loginType,
                                           Action<bool> done = {});

private:
    SDKRecordKind<QNSDKReturn_UserCenterAmount> userCenterAmount{2, 6};
    SDKRecordKind<QNSDKReturn_UserCenterMsg> userCenterMsgByIndex{2, 7};
    SDKFlagKind processUserCenterByIndex{2, 8};
};

/// Payment.
class QNSDKMainId003ProtocolMgr : public QNSingleton<QNSDKMainId003ProtocolMgr> {
public:
    void reqSID001IsUsePlatformPayWnd(SDKReply<QNSDKReturn_IsUsePlatformPayWnd> done = {});
    void reqSID002BuyGoods(const QNGC2SDK_003_002_ReqBuyGoods& goods, const AccountDataInfo& account,
                           Action<bool> done = {});
    void reqSID004IsHaveSDKShowPrice(SDKReply<QNSDKReturn_IsHaveSDKShowPrice> done = {});
    void reqSID005SDKShowPrice(const std::string& sdkGoodsId, SDKReply<QNSDKReturn_SDKShowPrice> done = {});
    void reqSID006SDKCheckPay(const std::string& rechargeCallBackUrl, const AccountDataInfo& account,
                              Action<bool> done = {});
    void reqSID007IsGetGameOrderId(SDKReply<QNSDKReturn_IsGetGameOrderId> done = {});
    void reqSID008IsGetSDKRechargeUrl(SDKReply<QNSDKReturn_IsGetSDKRechargeUrl> done = {});

private:
    SDKRecordKind<QNSDKReturn_IsUsePlatformPayWnd> isUsePlatformPayWnd{3, 1};
    SDKFlagKind buyGoods{3, 2};
    SDKRecordKind<QNSDKReturn_IsHaveSDKShowPrice> isHaveSDKShowPrice{3, 4};
    SDKRecordKind<QNSDKReturn_SDKShowPrice> sdkShowPrice{3, 5};
    SDKFlagKind sdkCheckPay{3, 6};
    SDKRecordKind<QNSDKReturn_IsGetGameOrderId> isGetGameOrderId{3, 7};
    SDKRecordKind<QNSDKReturn_IsGetSDKRechargeUrl> isGetSDKRechargeUrl{3, 8};
};

/// Game events for the SDK's statistics.
class QNSDKMainId004ProtocolMgr : public QNSingleton<QNSDKMainId004ProtocolMgr> {
public:
    void reqSID005ADGameEvent(const SDKGameEvent& event, const AccountDataInfo& account,
                              Action<bool> done = {});

private:
    SDKFlagKind aDGameEvent{4, 5};
};

/// Device services.
class QNSDKMainId005ProtocolMgr : public QNSingleton<QNSDKMainId005ProtocolMgr> {
public:
    void reqSID001OpenUrl(const std::string& url, Action<bool> done = {});
    void reqSID002ReStartGame(Action<bool> done = {});
    void reqSID003Permessions(const std::string& permession, SDKReply<QNSDKReturn_Permessions> done = {});
    void reqSID005ShowMsgCallBack(int eventId, Action<bool> done = {});
    void reqSID006StorageSizeByPath(const std::string& path,
                                    SDKReply<QNSDKReturn_StorageSizeByPath> done = {});
    void reqSID007ReadyStreammingAssetFile(QNEnumStorageSizeType type,
                                           SDKReply<QNSDKReturn_StorageSize> done = {});
    void reqSID008ClearAllLocalPush(Action<bool> done = {});
    void reqSID009AppInfo(SDKReply<QNSDKReturn_AppInfo> done = {});

private:
    SDKFlagKind openUrl{5, 1};
    SDKFlagKind reStartGame{5, 2};
    SDKRecordKind<QNSDKReturn_Permessions> permessions{5, 3, SDKFailureData::Read};
    SDKFlagKind showMsgCallBack{5, 5};
    SDKRecordKind<QNSDKReturn_StorageSizeByPath> storageSizeByPath{5, 6};
    SDKRecordKind<QNSDKReturn_StorageSize> storageSize{5, 7};
    SDKFlagKind clearAllLocalPush{5, 8};
    SDKRecordKind<QNSDKReturn_AppInfo> appInfo{5, 9};
};

/// Login and the channel id.
class QNSDKMainId011ProtocolMgr : public QNSingleton<QNSDKMainId011ProtocolMgr> {
public:
    /// Also gets the reply's data as text, on failure too.
    using LoginReply = Action<bool, Ref<QNSDKReturn_SDKLogin>, const std::string&>;

    void reqSID001SDKLogin(QNSDKEnumLoginPlatformType loginType, bool isAutoLogin,
                           const std::string& extValue, LoginReply done = {});

    /// A failure is not reported.
    void reqSID002BrantChannelId(Action<bool, int> done = {});

private:
    SDKRequestKind<bool, Ref<QNSDKReturn_SDKLogin>, const std::string&> login{11, 1};
    SDKRequestKind<bool, int> channelId{11, 2};
};

}  // namespace wm
