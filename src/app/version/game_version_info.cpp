#include "app/version/game_version_info.h"

#include "engine/base/text.h"

namespace wm {

using enum LoginVersionError;

GameVersionParseInfo::GameVersionParseInfo(std::string_view version) {
    const List<std::string> parts = Split(version, '.');
    if (parts.Count() == GameVersionInfo::VersionLength) {
        bigVersion = Parse<std::uint32_t>(parts[0]);
        smallVersion = Parse<std::uint32_t>(parts[1]);
        bugVersion = Parse<std::uint32_t>(parts[2]);
    }
}

// A client newer than the back end's newest is up to date: taken part by part, 2.0.0 would be sent to fetch
// 1.5.0, and 1.3.0 a script library built for 1.2.5.
LoginVersionError CompareVersions(const GameVersionParseInfo& local, const GameVersionParseInfo& newest) {
    if (local >= newest) {
        return LoginVersionError_None;
    }
    if (local.bigVersion != newest.bigVersion) {
        return LoginVersionError_BigVersionError;
    }
    return local.smallVersion != newest.smallVersion ? LoginVersionError_SmallVersionError
                                                     : LoginVersionError_BugVersionError;
}

bool NeedsNewClient(LoginVersionError error) {
    return error == LoginVersionError_BigVersionError || error == LoginVersionError_SmallVersionError;
}

}  // namespace wm
