#pragma once

#include <cstdint>
#include <string>

#include "config/config_mgr_template.h"

namespace wm {

/// A named tuning constant. A value that is not of the form asked for is 0.
struct ConstValueConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t GetUIntValue() const;
    int GetIntValue() const;
    float GetFloatValue() const;
    const std::string& GetStringValue() const { return Value; }

    std::string ID;
    std::string Value;
};

using ConstValueConfigMgr = ConfigMgrTemplate<std::string, ConstValueConfig>;

/// A constant that is missing is logged, and is 0 or empty.
class ConstValueTool {
public:
    static std::uint32_t GetUInValue(const std::string& name);
    static int GetIntValue(const std::string& name);
    static float GetFloatValue(const std::string& name);
    static std::string GetStringValue(const std::string& name);
};

}  // namespace wm
