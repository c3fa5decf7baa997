#pragma once

#include <map>

#include "hotupdate/il_members.h"

namespace wm {

/// A handle on the static side of a script class. Unlike an object's, its methods may be entered again.
class ILStaticClassModel : public ILMembers {
public:
    /// The handle of "Hot.<type>". Throws when the library lacks it; see `ILApp::HasType`.
    static ILStaticClassModel& Get(std::string_view type);

    explicit ILStaticClassModel(std::string fullName);

    /// A text constant, read once. Empty when the field is missing or no text.
    const std::string& GetValue(const std::string& name);
    const std::string& operator[](const std::string& name) { return GetValue(name); }

    template <class T>
    T GetILPropertyValue(std::string_view name) const {
        return GetPropertyValue<T>(name);
    }

    const std::string& ToString() const { return fullName; }

private:
    std::string fullName;
    std::map<std::string, std::string> defCache;
};

/// A handle on a script enumeration, which is a table of integers.
class ILEnumModel {
public:
    /// The handle of "Hot.<type>". Throws when the library lacks it; see `ILApp::HasType`.
    static ILEnumModel& Get(std::string_view type);

    explicit ILEnumModel(const std::string& fullName);

    /// Read once; -1 when there is no such constant.
    int GetValue(const std::string& name);
    int operator[](const std::string& name) { return GetValue(name); }

private:
    ScriptValue enumType;
    std::map<std::string, int> cache;
};

}  // namespace wm
