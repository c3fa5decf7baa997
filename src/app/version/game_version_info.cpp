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

// Each part is compared on its own: a larger local part does not stop the next one from being compared.
LoginVersionError CompareVersions(const GameVersionParseInfo& local, const GameVersionParseInfo& newest) {
    if (local.bigVersion < newest.bigVersion) {
        return LoginVersionError_BigVersionError;
    }
    if (local.smallVersion < newest.smallVersion) {
        return LoginVersionError_SmallVersionError;
    }
    if (local.bugVersion < newest.bugVersion) {
        return LoginVersionError_BugVersionError;
    }
    return LoginVersionError_None;
}

bool NeedsNewClient(LoginVersionError error) {
    return error == LoginVersionError_BigVersionError || error == LoginVersionError_SmallVersionError;
}

}  // namespace wm
