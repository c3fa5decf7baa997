/*
 * Keeps named constants as text and converts them at each call. The tool functions find a row by
 * name and go on with a blank record when there is none, so they need no null check of their own.
 */
#include "config/const_value_config.h"

namespace wm {
namespace {

// Never null, so callers may dereference the result at once. `GetConfig` has logged the miss by
// then, because its error flag is on by default.
Ref<ConstValueConfig> RowOrEmpty(const std::string& name) {
    const Ref<ConstValueConfig> row = ConstValueConfigMgr::Instance().GetConfig(name);
    return row ? row : MakeRef<ConstValueConfig>();
}

}  // namespace

WM_CONFIG_TABLE(ConstValueConfigMgr);

void ConstValueConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, Value);
}

std::uint32_t ConstValueConfig::GetUIntValue() const {
    // A real 0 and a malformed value look the same to the caller.
    return TryParse<std::uint32_t>(Value).value_or(0);
}

int ConstValueConfig::GetIntValue() const {
    return TryParse<int>(Value).value_or(0);
}

float ConstValueConfig::GetFloatValue() const {
    return TryParse<float>(Value).value_or(0);
}

std::uint32_t ConstValueTool::GetUInValue(const std::string& name) {
    return RowOrEmpty(name)->GetUIntValue();
}

int ConstValueTool::GetIntValue(const std::string& name) {
    return RowOrEmpty(name)->GetIntValue();
}

float ConstValueTool::GetFloatValue(const std::string& name) {
    return RowOrEmpty(name)->GetFloatValue();
}

std::string ConstValueTool::GetStringValue(const std::string& name) {
    return RowOrEmpty(name)->GetStringValue();
}

}  // namespace wm
