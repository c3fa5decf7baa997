/*
 * Brings a folder in line with what is put into it, by comparing fingerprints with those in the
 * manifest of the last run. `Finish` must come after the last `Put` has returned, since it deletes
 * every earlier file not put again and then writes the new manifest.
 */
#include "packer/output_tree.h"

#include "engine/io/files.h"
#include "packer/files.h"

#include <algorithm>
#include <fstream>

namespace wm::pack {

namespace fs = std::filesystem;

OutputTree::OutputTree(Path root, Path manifest) : root(std::move(root)), manifest(std::move(manifest)) {
    std::ifstream stream(this->manifest);
    std::string fingerprint;
    std::string path;
    // The path is the rest of the line, so it may contain spaces.
    while (std::getline(stream, fingerprint, ' ') && std::getline(stream, path)) {
        previous[path] = fingerprint;
    }
}

void OutputTree::Put(const std::string& path, std::string_view bytes) {
    const std::string fingerprint = Fingerprint(bytes);
    {
        const std::lock_guard lock(mutex);
        // Should the run be cut short, the next must not trust the fingerprints.
        if (current.empty()) {
            fs::remove(manifest);
        }
        if (!current.emplace(path, fingerprint).second) {
            throw SourceError(root / path, "is made twice");
        }
    }
    // The lock is no longer needed: `previous` does not change after construction, and each path
    // gets this far only once. Threads can thus write their files side by side.
    const auto before = previous.find(path);
    if (before == previous.end() || before->second != fingerprint || !fs::exists(root / path)) {
        Files::WriteAtomically(root / path, bytes);
    }
}

void OutputTree::Finish() {
    for (const auto& [path, fingerprint] : previous) {
        if (!current.contains(path)) {
            Remove(path);
        }
    }
    std::string lines;
    for (const auto& [path, fingerprint] : current) {
        lines += fingerprint + ' ' + path + '\n';
    }
    Files::WriteAtomically(manifest, lines);
}

bool OutputTree::IsIntact() const {
    const auto exists = [this](const auto& entry) { return fs::exists(root / entry.first); };
    // Without a manifest, as on a first run or after one cut short, nothing counts as intact.
    return !previous.empty() && std::ranges::all_of(previous, exists);
}

void OutputTree::Remove(const std::string& path) const {
    // Its folders go with it, up to the first that still holds something.
    std::error_code notEmpty;
    // For `a/b/c.txt` this tries the file, then `a/b`, then `a`. The path is then empty, so the
    // root itself stays.
    for (Path entry = path; !entry.empty() && !notEmpty; entry = entry.parent_path()) {
        fs::remove(root / entry, notEmpty);
    }
}

}  // namespace wm::pack
