#pragma once

#include "config/language_mgr.h"

namespace wm {

enum class eSVLanguage : int {
    SV_LANGUAGE_SYSTEM,
    SV_LANGUAGE_CN,
    SV_LANGUAGE_HK,
    SV_LANGUAGE_EN,
    SV_LANGUAGE_JA,
    SV_LANGUAGE_TH,
    SV_LANGUAGE_VI,
    SV_LANGUAGE_ID,
    SV_LANGUAGE_DE,
    SV_LANGUAGE_KO,
    SV_LANGUAGE_FR,
    SV_LANGUAGE_TR,
};

/// How the publisher SV names a language: by number on iOS, by code on Android.
struct SVLanguage {
    eSVLanguage number;
    const char* code;
};

SVLanguage getSVLanguage(eLanguageType language);

}  // namespace wm
