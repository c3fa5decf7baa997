/*
 * Reads files by name from one folder, the chosen one or else the default.
 */
#include "engine/platform/package.h"

#include "engine/io/files.h"
#include "engine/platform/folders.h"

namespace wm::Package {
namespace {

std::filesystem::path chosenFolder;

}  // namespace

std::filesystem::path Folder() {
    return chosenFolder.empty() ? Folders::Executable().parent_path() / "content/package" : chosenFolder;
}

void SetFolder(std::filesystem::path folder) {
    // Made absolute at once, so that a later change of working directory does not move it.
    chosenFolder = folder.empty() ? folder : std::filesystem::absolute(folder);
}

std::optional<std::string> Read(std::string_view name) {
    return Files::ReadIfPresent(Files::Below(Folder(), name));
}

}  // namespace wm::Package
