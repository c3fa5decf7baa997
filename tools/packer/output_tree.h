#pragma once

#include "packer/step.h"

#include <map>
#include <mutex>

namespace wm::pack {

// The files that the packer leaves under its output folder. It rewrites only those that changed, and removes
// only those that an earlier run wrote.
class OutputTree {
public:
    OutputTree(Path root, Path manifest);

    // May be called from several threads.
    void Put(const std::string& path, std::string_view bytes);
    // Removes what was not put this time.
    void Finish();

    // Whether everything that the last run wrote is still there.
    bool IsIntact() const;

private:
    void Remove(const std::string& path) const;

    Path root;
    Path manifest;
    std::map<std::string, std::string> previous;
    std::map<std::string, std::string> current;
    std::mutex mutex;
};

}  // namespace wm::pack
