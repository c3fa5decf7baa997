#pragma once

#include <string>

#include "sdk/sdk_enums.h"

// The payloads of the numbered requests. Each `makeData` gives the JSON text of the request's "data"; kinds
// without a payload send an empty one.
namespace wm {

struct AccountDataInfo;
struct SDKGameEvent;

// System and files.

/// The source path loses one leading slash.
struct QNGC2SDK_001_007_ReqReadyStreammingAssetFile {
    static std::string makeData(const std::string& srcPath, const std::string& targetPath);
};

using QNGC2SDK_001_009_ReqReadyOBBFile = QNGC2SDK_001_007_ReqReadyStreammingAssetFile;

struct QNGC2SDK_001_008_ReqDeleteFile {
    static std::string makeData(const std::string& filePath);
};

// The user centre.

struct QNGC2SDK_002_006_ReqUserCenterAmount {
    static std::string makeData(QNSDKEnumLoginPlatformType loginType);
};

struct QNGC2SDK_002_007_ReqUserCenterMsgByIndex {
    static std::string makeData(int index, QNSDKEnumLoginPlatformType loginType);
};

using QNGC2SDK_002_008_ReqProcessUserCenterByIndex = QNGC2SDK_002_007_ReqUserCenterMsgByIndex;

// Payment and game events.

/// What is bought; the payload adds the buyer and the channel.
struct QNGC2SDK_003_002_ReqBuyGoods {
    static std::string makeData(const QNGC2SDK_003_002_ReqBuyGoods& goods, const AccountDataInfo& account);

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

/// An empty goods id sends no payload.
struct QNGC2SDK_003_005_ReqSDKShowPrice {
    static std::string makeData(const std::string& sdkGoodsId);
};

/// The buyer and the channel, with no goods.
struct QNGC2SDK_003_006_ReqSDKCheckPay {
    static std::string makeData(const std::string& rechargeCallBackUrl, const AccountDataInfo& account);
};

struct QNGC2SDK_004_005_ReqADGameEvent {
    static std::string makeData(const SDKGameEvent& event, const AccountDataInfo& account);
};

// Device services.

struct QNGC2SDK_005_001_ReqOpenUrl {
    static std::string makeData(const std::string& openUrl);
};

struct QNGC2SDK_005_003_ReqPermessions {
    static std::string makeData(const std::string& permession);
};

struct QNGC2SDK_005_005_ReqShowMsgCallBack {
    static std::string makeData(int eventId);
};

struct QNGC2SDK_005_006_ReqStorageSizeByPath {
    static std::string makeData(const std::string& path);
};

struct QNGC2SDK_005_007_ReqStorageSize {
    static std::string makeData(QNEnumStorageSizeType type);
};

// Login.

struct QNGC2SDK_011_001_ReqSDKLogin {
    static std::string makeData(QNSDKEnumLoginPlatformType loginType, bool isAutoLogin,
                                const std::string& extValue);
};

}  // namespace wm
