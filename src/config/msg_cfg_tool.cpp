/*
 * Finds the texts that the player sees by key, and returns the key itself on a miss, so a missing
 * entry shows up by name. Numbered texts build their key from a prefix and a number, then take the
 * same path. `PreMsgCfgTool` works alike on the table that exists before any download, and its
 * `GetMessage` also accepts a default text.
 */
#include "config/msg_cfg_tool.h"

#include "config/message_config.h"

namespace wm {
namespace {

constexpr std::uint32_t kFirstNumberInDigits = 1000;

// The number is appended in decimal with nothing between: "PetStatus_" and 3 ask for
// "PetStatus_3", "RuneRarity" and 3 for "RuneRarity3". Any underscore is thus part of the prefix,
// and must match the keys of the table.
std::string NumberedText(std::string_view keyPrefix, MsgCfgTool::Number number) {
    return MsgCfgTool::GetMsgByMsgId(std::string(keyPrefix) + std::to_string(number.value));
}

}  // namespace

std::string MsgCfgTool::GetMessage(std::string_view key) {
    // The false keeps a miss out of the log; the caller simply gets the key back.
    return GetMsgByMsgId(key, false);
}

std::string MsgCfgTool::GetMsgByMsgId(std::string_view key, bool isShowError) {
    const auto record = MessageConfigMgr::Instance().GetConfig(std::string(key), isShowError);
    return record ? record->Message : std::string(key);
}

std::string MsgCfgTool::GetErrorText(std::string_view keyPrefix, Number code) {
    return GetMsgByMsgId(std::string(keyPrefix) + std::to_string(code.value));
}

std::string MsgCfgTool::GetMsgCfgFormatList(std::string_view key, std::span<const FormatArg> args) {
    const auto record = MessageConfigMgr::Instance().GetConfig(std::string(key));
    // On a miss the arguments are dropped and the bare key is returned.
    return record ? FormatList(record->Message, args) : std::string(key);
}

std::string MsgCfgTool::GetAttributeTypeName(Number attributeType) {
    return NumberedText("AttributeNameType_", attributeType);
}

std::string MsgCfgTool::GetCharacteristicsTypeName(Number characteristicsType) {
    return NumberedText("PetCharacteristics_", characteristicsType);
}

std::string MsgCfgTool::GetEggGroupTypeName(Number eggGroupType) {
    return NumberedText("PetEggGroup_", eggGroupType);
}

std::string MsgCfgTool::GetPetStatusName(Number petStatus) {
    return NumberedText("PetStatus_", petStatus);
}

std::string MsgCfgTool::GetSkillDamageClass(Number damageClass) {
    return NumberedText("SkillDamageClass_", damageClass);
}

std::string MsgCfgTool::GetRuneRarity(Number rarityType) {
    return NumberedText("RuneRarity", rarityType);
}

std::string MsgCfgTool::GetRuneTypeName(Number runeType) {
    return NumberedText("RuneTypeName", runeType);
}

std::string MsgCfgTool::GetRuneTypeSuitName(Number runeType) {
    return NumberedText("RuneTypeSuitName", runeType);
}

std::string MsgCfgTool::GetRunePrefixName(Number statsType) {
    return NumberedText("RunePrefixName", statsType);
}

std::string MsgCfgTool::GetRuneStatsName(Number statsType) {
    return NumberedText("RuneStatsName", statsType);
}

std::string MsgCfgTool::GetChineseNumber(std::uint32_t number) {
    // Zero returns an empty string without a lookup, so no missing key is reported for it.
    if (number == 0) {
        return {};
    }
    // 1 to 999 come from the table, so 7 asks for "ChineseNumber_7"; from 1000 on the number is
    // written in digits, "1000".
    return number < kFirstNumberInDigits ? NumberedText("ChineseNumber_", number) : std::to_string(number);
}

std::string PreMsgCfgTool::GetMessage(std::string_view key, std::string_view defaultText) {
    const auto record = PreMessageConfigMgr::Instance().GetConfig(std::string(key));
    // An empty default counts as none and gives the key, so a caller cannot ask for an empty text
    // on a miss.
    return record ? record->Message : std::string(defaultText.empty() ? key : defaultText);
}

std::string PreMsgCfgTool::GetMsgCfgFormatList(std::string_view key, std::span<const FormatArg> args) {
    const auto record = PreMessageConfigMgr::Instance().GetConfig(std::string(key));
    return record ? FormatList(record->Message, args) : std::string(key);
}

}  // namespace wm
