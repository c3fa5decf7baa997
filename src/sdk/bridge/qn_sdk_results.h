#pragma once

#include <string>

#include "engine/base/ref.h"

// What the SDK host sends. The members have the names of the JSON members.
namespace wm {

/// Empty for the literal null. Missing members keep their defaults and unknown ones are skipped. Throws on a
/// malformed text or a member of the wrong type.
template <class Result>
Ref<Result> ReadSDKResult(const std::string& text);

/// The envelope. `callback` is the serial of a request, or the key of a push.
struct QNSDKCallBackData {
    int errorcode = 0;
    int callback = 0;
    std::string data;
};

struct QNSDKReturn_SDKPermessions {
    std::string language;
    std::string debugFile;
    int isLiuhai = 0;
};

struct QNSDKReturn_SDKConfig {
    std::string udid;
    std::string osVersion;
    std::string deviceModel;
    std::string macAddress;
    std::string networkCode;
    std::string networkType;
    std::string deviceResolution;
    std::string language;
    std::string totalMemory;
    int numCores = 0;
    std::string maxCpuFrequence;
    std::string minCpuFrequence;
    bool isShowLoginBtn = false;
    int clientVersion = 0;
};

struct QNSDKReturn_ReadyStreammingAssetFil {
    int callbackId = 0;
    std::string targetFilePath;
    std::string srcFilePath;
};

struct QNSDKReturn_DeleteFile {
    int callbackId = 0;
    std::string filePath;
};

struct QNSDKReturn_SDKIsHaveExitGameTipBox {
    int isHave = 0;
};

struct QNSDKReturn_SDKIsShowExitTipBoxForInGame {
    int isShow = 0;
};

struct QNSDKReturn_SDKAdfrom {
    std::string sdkAdfrom;
};

struct QNSDKReturn_UserCenterAmount {
    int amount = 0;
};

struct QNSDKReturn_UserCenterMsg {
    std::string msg;
    int index = 0;
};

struct QNSDKReturn_IsUsePlatformPayWnd {
    int isUsePlatformPayWnd = 0;
};

struct QNSDKReturn_IsHaveSDKShowPrice {
    int isHaveSDKShowPrice = 0;
};

struct QNSDKReturn_SDKShowPrice {
    std::string sdkShowPrice;
};

struct QNSDKReturn_IsGetGameOrderId {
    int IsGetGameOrderId = 0;
};

struct QNSDKReturn_IsGetSDKRechargeUrl {
    int IsGetSDKRechargeUrl = 0;
    std::string extValue;
};

struct QNSDKReturn_Permessions {
    int callbackId = 0;
};

struct QNSDKReturn_StorageSize {
    std::string size;
};

struct QNSDKReturn_AppInfo {
    std::string packageName;
    std::string versionCode;
    std::string showVersion;
    std::string appSign;
};

struct QNSDKReturn_SDKLogin {
    int loginType = 0;
    std::string sdkAppId;
    std::string sdkLoginData;
    std::string sdkExtValue;
};

struct QNSDKReturn_BrantChannelId {
    int BrantChannelId = 0;
};

struct QNSDKReturn_ADGamePHP {
    int eventId = 0;
    std::string Info;
};

struct QNSDKReturn_Logout {
    int loginType = 0;
};

struct QNSDKReturn_ShowOneBtn {
    std::string title;
    std::string content;
    std::string btnText;
    int btnEventId = 0;
};

struct QNSDKReturn_ShowTwoBtn {
    std::string title;
    std::string content;
    std::string btnOneText;
    int btnOneEventId = 0;
    std::string btnTwoText;
    int btnTwoEventId = 0;
};

struct QNSDKReturn_CompletedPurchased {
    std::string sdkProductId;
    std::string rmbMoney;
    std::string usMoney;
    std::string sdkExtInfo;
};

using QNSDKReturn_ReadyOBBFil = QNSDKReturn_ReadyStreammingAssetFil;
using QNSDKReturn_StorageSizeByPath = QNSDKReturn_StorageSize;
using QNSDKReturn_ResetLogin = QNSDKReturn_Logout;

}  // namespace wm
