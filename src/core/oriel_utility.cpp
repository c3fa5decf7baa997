/*
 * Answers questions about the device: its address, language number and region name. The language
 * number is a position in kLanguageCodes, which LanguageNumber searches for the whole locale first
 * and then for the language alone.
 */
#include "core/oriel_utility.h"

#include <string_view>

#include "engine/base/text.h"

namespace wm {
namespace {

// The locales and language codes of each language, at the position of its number.
constexpr std::string_view kLanguageCodes[] = {
    "af", "ar", "eu", "be",       "bg", "ca",          "zh",
    "cs", "da", "nl", "en",       "et", "fo",          "fi",
    "fr", "de", "el", "he",       "hu", "is",          "id",
    "it", "ja", "ko", "lv",       "lt", "no nb nn",    "pl",
    "pt", "ro", "ru", "sr hr bs", "sk", "sl",          "es",
    "sv", "th", "tr", "uk",       "vi", "zh_CN zh_SG", "zh_TW zh_HK zh_MO",
};

// One past the last position, which also ends the search. Adding an entry changes it, and
// inserting one renumbers those after it.
constexpr int kUnknownLanguage = std::size(kLanguageCodes);

int LanguageNumber(const std::string& code) {
    int number = 0;
    // Codes are compared whole: "nb" is found in "no nb nn" and gives 26.
    while (number < kUnknownLanguage && !SplitNonEmpty(kLanguageCodes[number]).Contains(code)) {
        ++number;
    }
    return number;
}

}  // namespace

std::string IPManager::GetIP(ADDRESSFAM family) {
    const List<std::string> addresses = Device::Addresses(family);
    return addresses.empty() ? "" : addresses.back();
}

int OrielUtility::GetSystemLanguage() {
    const std::string locale = Device::Locale();
    const int ofRegion = LanguageNumber(locale);
    // "zh_HK" matches as a whole and gives 41; "en_US" does not, so the part before the
    // underscore, "en", gives 10.
    return ofRegion != kUnknownLanguage ? ofRegion : LanguageNumber(Split(locale, '_').front());
}

std::string OrielUtility::GetCountryEnglishName() {
    const std::string region = Device::RegionName();
    return region.empty() ? "Empty" : region;
}

}  // namespace wm
