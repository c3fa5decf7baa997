#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A step turns one kind of source under content/ into files of the game. It lives in a file of its own:
//
//     void PlanSounds(Plan& plan) {
//         for (const Path& source : plan.Files("sounds", ".xml")) {
//             const std::string name = source.stem().string();
//             plan.Add("sound/" + name, {source}, [=](Output& output) {
//                 output.Add(name + ".wav", Synthesise(source));
//             });
//         }
//     }
//     WM_PACK_STEP(PlanSounds);
//
// Planning happens on every run, so it only looks around; the work belongs in the jobs. Jobs run on several
// threads at once, and only when one of their inputs, or the packer itself, has changed.
namespace wm::pack {

using Path = std::filesystem::path;

// A fault in a source, reported as "file:line: message". Any other exception that leaves a job is reported
// against the job's first input.
class SourceError : public std::runtime_error {
public:
    // For a message that names its place already.
    using std::runtime_error::runtime_error;
    SourceError(const Path& file, int line, const std::string& message);
    SourceError(const Path& file, const std::string& message);
};

// The whole of a file; throws a SourceError when it cannot be read.
std::string ReadSource(const Path& file);

// The line, counted from 1, that holds the byte at `offset` (pugixml reports offsets).
int LineAt(std::string_view text, std::ptrdiff_t offset);

enum class Destination : unsigned char { Bundle, Resource, Package, Server };

struct OutputFile {
    Destination destination = Destination::Bundle;
    std::string bundle;
    std::string name;
    std::string bytes;
};

// What one job makes. Names carry their extension; two files of one name in one place are an error.
class Output {
public:
    explicit Output(std::string bundle);

    // Into the job's own bundle.
    void Add(std::string name, std::string bytes);
    // Into another bundle, for a source that feeds several.
    void AddToBundle(std::string bundle, std::string name, std::string bytes);
    // A built-in resource, readable before any bundle is installed, such as "UI/MessageBox.xml".
    void AddResource(std::string path, std::string bytes);
    // A loose file, by its path inside the application package.
    void AddPackageFile(std::string path, std::string bytes);
    // A loose file, by its path inside the resource server's tree.
    void AddServerFile(std::string path, std::string bytes);

    std::vector<OutputFile> Take();

private:
    std::string bundle;
    std::vector<OutputFile> files;
};

struct Job {
    std::string bundle;
    std::vector<Path> inputs;
    std::function<void(Output&)> run;
};

class Plan {
public:
    explicit Plan(Path contentRoot, Path cacheFolder = {}, Path keyFolder = {});

    const Path& ContentRoot() const { return contentRoot; }
    // Where a job may keep costly results between runs; see `Remembered`.
    const Path& CacheFolder() const { return cacheFolder; }
    // Where the signing keys of this build are kept. Nothing in it is published.
    const Path& KeyFolder() const { return keyFolder; }

    // The files at any depth under `folder` (relative to the content root, or a result of `Folders`) whose
    // names end in `suffix`, sorted. None if the folder does not exist.
    std::vector<Path> Files(const Path& folder, std::string_view suffix) const;
    // The folders directly inside `folder`, sorted.
    std::vector<Path> Folders(const Path& folder) const;

    // `bundle` is a load name such as "ui/bagui" (case is ignored), or empty for a job that writes only other
    // things. Several jobs may feed one bundle. `inputs` lists every file that `run` reads.
    void Add(std::string bundle, std::vector<Path> inputs, std::function<void(Output&)> run);

    const std::vector<Job>& Jobs() const { return jobs; }

private:
    Path contentRoot;
    Path cacheFolder;
    Path keyFolder;
    std::vector<Job> jobs;
};

struct Step {
    std::string_view name;
    void (*plan)(Plan&) = nullptr;
};

bool RegisterStep(Step step);
// Sorted by name.
std::vector<Step> RegisteredSteps();

}  // namespace wm::pack

#define WM_PACK_STEP(function) \
    [[maybe_unused]] static const bool registered##function = ::wm::pack::RegisterStep({#function, &function})
