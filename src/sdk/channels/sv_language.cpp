/*
 * Maps the game's language to the number and the code by which SV knows it; callers use one of the
 * two. Korean, for example, gives 9 and "ko".
 */
#include "sdk/channels/sv_language.h"

namespace wm {

SVLanguage getSVLanguage(eLanguageType language) {
    using enum eLanguageType;
    using enum eSVLanguage;
    switch (language) {
        case eLT_ChineseSimplified:
            return {SV_LANGUAGE_CN, "zh-cn"};
        case eLT_ChineseTraditional:
            return {SV_LANGUAGE_HK, "zh-hk"};
        case eLT_English:
            return {SV_LANGUAGE_EN, "en"};
        case eLT_Japanese:
            return {SV_LANGUAGE_JA, "ja"};
        case eLT_Thai:
            return {SV_LANGUAGE_TH, "th"};
        case eLT_Vietnamese:
            return {SV_LANGUAGE_VI, "vi"};
        case eLT_Indonesian:
            return {SV_LANGUAGE_ID, "id"};
        case eLT_German:
            return {SV_LANGUAGE_DE, "de"};
        case eLT_Korean:
            return {SV_LANGUAGE_KO, "ko"};
        case eLT_French:
            return {SV_LANGUAGE_FR, "fr"};
        case eLT_Turkish:
            return {SV_LANGUAGE_TR, "default"};
        default:
            // Languages without a case of their own end here, with number 0. The numbers are
            // positions in eSVLanguage, so a value inserted there shifts those after it.
            return {SV_LANGUAGE_SYSTEM, "default"};
    }
}

}  // namespace wm
