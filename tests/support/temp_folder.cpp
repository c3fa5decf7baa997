/*
 * Makes a folder with a unique name in the system's temporary directory, and removes it with its
 * contents when the object goes.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/error.h"
#include "engine/io/files.h"

namespace wm::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() : root(fs::temp_directory_path() / "wildmere-XXXXXX") {
    // `mkdtemp` replaces the six X's in place, so `root` then holds the real path.
    if (!mkdtemp(root.data())) {
        throw Error("Cannot create " + root);
    }
}

TempFolder::~TempFolder() {
    // The overload with an error code is used because a destructor must not throw.
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

std::string TempFolder::operator/(std::string_view path) const {
    return root + '/' + std::string(path);
}

void TempFolder::Write(std::string_view path, std::string_view bytes) const {
    Files::WriteAtomically(*this / path, bytes);
}

std::string TempFolder::Read(std::string_view path) const {
    return Files::Read(*this / path);
}

}  // namespace wm::test
