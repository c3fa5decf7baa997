#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wm {

enum class QNSDKEnumPlatformID : int {
    Default_1 = 1,
    CHINA_AD_ANDROID_2 = 2,
    CHINA_AD_IOS_3 = 3,
    PRE_PLATFORM_TEST_10 = 10,
    PLATFORM_TEST_100 = 100,
    INTERVAL_TEST_101 = 101,
};

enum class QNSDKEnumChannelType : int {
    BRANT_0 = 0,
    DREX5 = 2,
    KZTorva,
    KZLume,
    DREX5_IOS,
    BNMS_IOS,
    OSTREL_IOS,
    SV,
    SV_IOS,
    JW,
    MT,
};

enum class QNSDKEnumUpdateClientTag : int { NOT_UPDATE, TIP_UPDATE, FORCE_UPDATE };

/// The first part in which the client's version is behind the newest.
enum class LoginVersionError : int {
    LoginVersionError_None,
    LoginVersionError_BigVersionError,
    LoginVersionError_SmallVersionError,
    LoginVersionError_BugVersionError,
    LoginVersionError_OtherError,
    LoginVersionError_Unknown,
};

/// Who this client is.
struct GameVersionInfo {
    static constexpr int VersionLength = 3;

    std::string clientVersion = "1.0.0";

    /// The resource number of the bundles in the application package.
    int streamingResVersion = 1;
    QNSDKEnumPlatformID platformId = QNSDKEnumPlatformID::Default_1;
    std::uint32_t channelId = 1;
    QNSDKEnumChannelType channelType = QNSDKEnumChannelType::BRANT_0;

    /// The base address of the web back end.
    std::string GamePHPURL;
};

/// What the back end says about versions.
struct ClientDataInfo {
    std::string newClientVersion = "1.0.0";
    int remoteResVersion = 1;
    QNSDKEnumUpdateClientTag updateClientTag = QNSDKEnumUpdateClientTag::NOT_UPDATE;
    std::string updateClientUrl;
    std::string resUrl;
};

struct GameVersionParseInfo {
    /// A text without exactly three parts is 0.0.0. Throws on a part that is no unsigned number.
    explicit GameVersionParseInfo(std::string_view version);

    bool IsEqual(const GameVersionParseInfo& other) const { return *this == other; }
    bool operator==(const GameVersionParseInfo&) const = default;

    std::uint32_t bigVersion = 0;
    std::uint32_t smallVersion = 0;
    std::uint32_t bugVersion = 0;
};

LoginVersionError CompareVersions(const GameVersionParseInfo& local, const GameVersionParseInfo& newest);

/// Whether only a new application makes up for it, and not a newer script library.
bool NeedsNewClient(LoginVersionError error);

}  // namespace wm
