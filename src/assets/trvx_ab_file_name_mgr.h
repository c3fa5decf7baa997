#pragma once

#include <string>
#include <string_view>

#include "engine/base/list.h"

namespace wm {

/// The load names of the vest edition's bundles.
class TRVXABFileNameMgr {
public:
    /// Appends the names, again on a second call.
    void Init();
    const List<std::string>& GetABNameList() const { return needABNameList; }

private:
    void initCfg();
    void initUI();
    void initSound();
    void initEfx();
    void initModel();

    /// The items are separated by spaces.
    void Add(const std::string& prefix, std::string_view items);
    void AddNumbered(const std::string& prefix, int first, int last);

    List<std::string> needABNameList;
};

}  // namespace wm
