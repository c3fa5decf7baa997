/*
 * Turns the chosen language into the suffix of its table columns by a scan of `kSuffixes`. Set the
 * language before the tables load, since a later change does not reach records already read.
 */
#include "config/language_mgr.h"

#include <string_view>
#include <utility>

#include "sdk/platform_utility.h"

namespace wm {
namespace {

using enum eLanguageType;

constexpr std::pair<eLanguageType, std::string_view> kSuffixes[] = {
    {eLT_English, "EN"},
    {eLT_French, "FR"},
    {eLT_German, "GE"},
    {eLT_Indonesian, "INDO"},
    {eLT_Japanese, "JP"},
    {eLT_Korean, "KR"},
    {eLT_Thai, "THAI"},
    {eLT_Turkish, "TUR"},
    {eLT_Vietnamese, "VIE"},
    {eLT_ChineseSimplified, ""},
    {eLT_ChineseTraditional, "TW"},
};

}  // namespace

void LanguageMgr::Init() {
    if (PlatformUtility::IsSV()) {
        SetLanguageType(eLT_ChineseTraditional);
    }
}

void LanguageMgr::SetLanguageType(eLanguageType language) {
    // Stored before the scan, so `GetLanguageType` returns even a number that has no entry, such
    // as 0, beside the suffix of the earlier language.
    eLT = language;
    for (const auto& [known, suffix] : kSuffixes) {
        if (known == language) {
            subfix = suffix;
        }
    }
}

}  // namespace wm
