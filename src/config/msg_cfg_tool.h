#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/format.h"

namespace wm {

/// The texts of the message table. A key that is missing gives itself.
class MsgCfgTool {
public:
    /// An enumerator, or its number as a message or a table holds it.
    struct Number {
        template <class T>
            requires std::is_enum_v<T> || std::is_integral_v<T>
        Number(T number) : value(static_cast<std::int64_t>(number)) {}

        std::int64_t value;
    };

    /// Does not log a miss.
    static std::string GetMessage(std::string_view key);
    static std::string GetMsgByMsgId(std::string_view key, bool isShowError = true);

    /// The text as a `Format` pattern. Logs a miss.
    template <class... Args>
    static std::string GetMsgCfgFormat(std::string_view key, const Args&... args) {
        return GetMsgCfgFormatList(key, std::initializer_list<FormatArg>{FormatArg(args)...});
    }

    static std::string GetMsgCfgFormatList(std::string_view key, std::span<const FormatArg> args);

    /// The text of the key made of the prefix and a refusal's code; the key itself, logged, for a code
    /// that has none.
    static std::string GetErrorText(std::string_view keyPrefix, Number code);

    static std::string GetAttributeTypeName(Number attributeType);
    static std::string GetCharacteristicsTypeName(Number characteristicsType);
    static std::string GetEggGroupTypeName(Number eggGroupType);
    static std::string GetPetStatusName(Number petStatus);
    static std::string GetSkillDamageClass(Number damageClass);
    static std::string GetRuneRarity(Number rarityType);
    static std::string GetRuneTypeName(Number runeType);
    static std::string GetRuneTypeSuitName(Number runeType);
    static std::string GetRunePrefixName(Number statsType);
    static std::string GetRuneStatsName(Number statsType);

    /// The number as a word; empty for 0, and in digits from 1000.
    static std::string GetChineseNumber(std::uint32_t number);
};

/// The texts of the pre-login table. Every miss is logged.
class PreMsgCfgTool {
public:
    /// A missing key gives the default text, or itself when that is empty.
    static std::string GetMessage(std::string_view key, std::string_view defaultText = {});

    template <class... Args>
    static std::string GetMsgCfgFormat(std::string_view key, const Args&... args) {
        return GetMsgCfgFormatList(key, std::initializer_list<FormatArg>{FormatArg(args)...});
    }

    static std::string GetMsgCfgFormatList(std::string_view key, std::span<const FormatArg> args);
};

}  // namespace wm
