/*
 * Provides what packing steps share: their registry, the reading of sources, and the containers
 * for planned jobs and their output. Steps register during static initialisation; a step's
 * function then finds its files through Plan and adds jobs, and a job's function fills an Output
 * that Take empties.
 */
#include "packer/step.h"

#include <algorithm>
#include <fstream>
#include <utility>

namespace wm::pack {

namespace fs = std::filesystem;

namespace {

std::vector<Step>& Registry() {
    // Built on first use, so registering works in whatever order the static initialisers of
    // different source files run.
    static std::vector<Step> steps;
    return steps;
}

}  // namespace

SourceError::SourceError(const Path& file, int line, const std::string& message)
    : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + message) {}

SourceError::SourceError(const Path& file, const std::string& message)
    : std::runtime_error(file.string() + ": " + message) {}

std::string ReadSource(const Path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    // On an error file_size returns the largest value of its type, which must not become a length.
    // An empty file is no error and gives an empty string.
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (error || !stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        throw SourceError(file, "cannot be read");
    }
    return bytes;
}

int LineAt(std::string_view text, std::ptrdiff_t offset) {
    const std::string_view before = text.substr(0, static_cast<size_t>(std::max<std::ptrdiff_t>(offset, 0)));
    return 1 + static_cast<int>(std::ranges::count(before, '\n'));
}

Output::Output(std::string bundle) : bundle(std::move(bundle)) {}

void Output::Add(std::string name, std::string bytes) {
    AddToBundle(bundle, std::move(name), std::move(bytes));
}

void Output::AddToBundle(std::string target, std::string name, std::string bytes) {
    // A job planned without a bundle can still add loose files and resources, but Add ends here
    // and throws.
    if (target.empty()) {
        throw std::invalid_argument("\"" + name + "\" has no bundle to go into");
    }
    files.push_back({Destination::Bundle, std::move(target), std::move(name), std::move(bytes)});
}

void Output::AddResource(std::string path, std::string bytes) {
    files.push_back({Destination::Resource, {}, std::move(path), std::move(bytes)});
}

void Output::AddPackageFile(std::string path, std::string bytes) {
    files.push_back({Destination::Package, {}, std::move(path), std::move(bytes)});
}

void Output::AddServerFile(std::string path, std::string bytes) {
    files.push_back({Destination::Server, {}, std::move(path), std::move(bytes)});
}

std::vector<OutputFile> Output::Take() {
    // Leaves an empty list, so a second call returns only what was added since.
    return std::exchange(files, {});
}

Plan::Plan(Path contentRoot, Path cacheFolder, Path keyFolder)
    : contentRoot(fs::absolute(contentRoot).lexically_normal()),
      cacheFolder(std::move(cacheFolder)),
      keyFolder(std::move(keyFolder)) {}

std::vector<Path> Plan::Files(const Path& folder, std::string_view suffix) const {
    std::vector<Path> files;
    // Joining an absolute path to the root gives that path itself; the root is absolute, so
    // results of Folders are too and can be passed in here. An empty suffix matches every file.
    if (fs::is_directory(contentRoot / folder)) {
        for (const auto& entry : fs::recursive_directory_iterator(contentRoot / folder)) {
            if (entry.is_regular_file() && entry.path().native().ends_with(suffix)) {
                files.push_back(entry.path());
            }
        }
    }
    // Directory iteration has no fixed order; sorting makes each run plan the same.
    std::ranges::sort(files);
    return files;
}

std::vector<Path> Plan::Folders(const Path& folder) const {
    std::vector<Path> folders;
    if (fs::is_directory(contentRoot / folder)) {
        for (const auto& entry : fs::directory_iterator(contentRoot / folder)) {
            if (entry.is_directory()) {
                folders.push_back(entry.path());
            }
        }
    }
    std::ranges::sort(folders);
    return folders;
}

void Plan::Add(std::string bundle, std::vector<Path> inputs, std::function<void(Output&)> run) {
    jobs.push_back({std::move(bundle), std::move(inputs), std::move(run)});
}

bool RegisterStep(Step step) {
    Registry().push_back(step);
    // The value exists so that WM_PACK_STEP can make the call by initialising a constant.
    return true;
}

std::vector<Step> RegisteredSteps() {
    std::vector<Step> steps = Registry();
    std::ranges::sort(steps, {}, &Step::name);
    return steps;
}

}  // namespace wm::pack
