#pragma once

#include <string>

#include "engine/base/list.h"

namespace wm {

/// Brings in, from the application package, the few bundles that are needed before the update has run.
class PreLoadStreamingAssets {
public:
    /// Installs those that are missing or older than the package's, and opens them all.
    void Init(List<std::string> names);

    /// Unloads them.
    void Clear();

private:
    void processWWW() const;

    /// Unscrambles and unpacks one bundle's archive into the persistent folder.
    static void addDownLoadABInfo(std::string& archive, const std::string& name, int version);

    List<std::string> abNameList;
};

}  // namespace wm
