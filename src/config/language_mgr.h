#pragma once

#include <string>

#include "core/singleton.h"

namespace wm {

/// The numbers are those of the saved setting and of the back end.
enum class eLanguageType : int {
    eLT_None = 0,
    eLT_English = 10,
    eLT_French = 14,
    eLT_German = 15,
    eLT_Indonesian = 20,
    eLT_Japanese = 22,
    eLT_Korean = 23,
    eLT_Thai = 36,
    eLT_Turkish = 37,
    eLT_Vietnamese = 39,
    eLT_ChineseSimplified = 40,
    eLT_ChineseTraditional = 41,
};

/// The current language, and the suffix of its columns. A table keeps the language it was loaded in.
class LanguageMgr : public Singleton<LanguageMgr> {
public:
    /// Chooses the channel's own language, where it has one.
    void Init();

    /// A number that is no language leaves the suffix as it is.
    void SetLanguageType(eLanguageType language);
    eLanguageType GetLanguageType() const { return eLT; }
    const std::string& GetConfigSubfix() const { return subfix; }

private:
    eLanguageType eLT = eLanguageType::eLT_ChineseSimplified;
    std::string subfix;
};

}  // namespace wm
