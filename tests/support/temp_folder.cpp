#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/error.h"

namespace wm::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() : root(fs::temp_directory_path() / "wildmere-XXXXXX") {
    if (!mkdtemp(root.data())) {
        throw Error("Cannot create " + root);
    }
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

std::string TempFolder::operator/(std::string_view path) const {
    return root + '/' + std::string(path);
}

void TempFolder::Write(std::string_view path, std::string_view bytes) const {
    const fs::path file = *this / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string TempFolder::Read(std::string_view path) const {
    return FileBytes(*this / path);
}

std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw Error("Cannot read " + path);
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

}  // namespace wm::test
