#include "sdk/bridge/qn_sdk_results.h"

#include <nlohmann/json.hpp>

#include "core/json_tool.h"

namespace wm {
namespace {

void ReadMember(const Json& object, const char* name, std::string& value) {
    if (JsonTool::Find(object, name)) {
        value = JsonTool::GetString(object, name);
    }
}

void ReadMember(const Json& object, const char* name, int& value) {
    if (object.contains(name)) {
        value = JsonTool::GetInt(object, name);
    }
}

void ReadMember(const Json& object, const char* name, bool& value) {
    value = object.value(name, value);
}

}  // namespace

template <class Result>
Ref<Result> ReadSDKResult(const std::string& text) {
    const Json object = JsonTool::Parse(text);
    if (object.is_null()) {
        return nullptr;
    }
    if (!object.is_object()) {
        throw Error("The data is not an object");
    }
    const auto result = MakeRef<Result>();
    ReadMembers(object, *result);
    return result;
}

#define WM_READ_MEMBER(member) ReadMember(object, #member, result.member);
#define WM_SDK_RESULT(Result, ...)                                             \
    static void ReadMembers(const Json& object, Result& result) {              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(WM_READ_MEMBER, __VA_ARGS__)) \
    }                                                                          \
    template Ref<Result> ReadSDKResult<Result>(const std::string&)

WM_SDK_RESULT(QNSDKCallBackData, errorcode, callback, data);
WM_SDK_RESULT(QNSDKReturn_SDKPermessions, language, debugFile, isLiuhai);
WM_SDK_RESULT(QNSDKReturn_SDKConfig, udid, osVersion, deviceModel, macAddress, networkCode, networkType,
              deviceResolution, language, totalMemory, numCores, maxCpuFrequence, minCpuFrequence,
              isShowLoginBtn, clientVersion);
WM_SDK_RESULT(QNSDKReturn_ReadyStreammingAssetFil, callbackId, targetFilePath, srcFilePath);
WM_SDK_RESULT(QNSDKReturn_DeleteFile, callbackId, filePath);
WM_SDK_RESULT(QNSDKReturn_SDKIsHaveExitGameTipBox, isHave);
WM_SDK_RESULT(QNSDKReturn_SDKIsShowExitTipBoxForInGame, isShow);
WM_SDK_RESULT(QNSDKReturn_SDKAdfrom, sdkAdfrom);
WM_SDK_RESULT(QNSDKReturn_UserCenterAmount, amount);
WM_SDK_RESULT(QNSDKReturn_UserCenterMsg, msg, index);
WM_SDK_RESULT(QNSDKReturn_IsUsePlatformPayWnd, isUsePlatformPayWnd);
WM_SDK_RESULT(QNSDKReturn_IsHaveSDKShowPrice, isHaveSDKShowPrice);
WM_SDK_RESULT(QNSDKReturn_SDKShowPrice, sdkShowPrice);
WM_SDK_RESULT(QNSDKReturn_IsGetGameOrderId, IsGetGameOrderId);
WM_SDK_RESULT(QNSDKReturn_IsGetSDKRechargeUrl, IsGetSDKRechargeUrl, extValue);
WM_SDK_RESULT(QNSDKReturn_Permessions, callbackId);
WM_SDK_RESULT(QNSDKReturn_StorageSize, size);
WM_SDK_RESULT(QNSDKReturn_AppInfo, packageName, versionCode, showVersion, appSign);
WM_SDK_RESULT(QNSDKReturn_SDKLogin, loginType, sdkAppId, sdkLoginData, sdkExtValue);
WM_SDK_RESULT(QNSDKReturn_BrantChannelId, BrantChannelId);
WM_SDK_RESULT(QNSDKReturn_ADGamePHP, eventId, Info);
WM_SDK_RESULT(QNSDKReturn_Logout, loginType);
WM_SDK_RESULT(QNSDKReturn_ShowOneBtn, title, content, btnText, btnEventId);
WM_SDK_RESULT(QNSDKReturn_ShowTwoBtn, title, content, btnOneText, btnOneEventId, btnTwoText, btnTwoEventId);
WM_SDK_RESULT(QNSDKReturn_CompletedPurchased, sdkProductId, rmbMoney, usMoney, sdkExtInfo);

}  // namespace wm
