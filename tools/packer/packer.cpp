/*
 * Runs a whole pack: the steps fill a plan, the runner makes or recalls the output of its jobs,
 * and the harvest sorts that into bundles and loose files for the tree. If the stamp and the
 * output are as the last run left them, it returns before any job is run. Faults found by the jobs
 * or the harvest are thrown before anything is put in the tree.
 */
#include "packer/packer.h"

#include <fmt/format.h>

#include <map>

#include "engine/base/text.h"
#include "engine/io/files.h"
#include "packer/files.h"
#include "packer/job_runner.h"
#include "packer/publisher.h"

namespace wm::pack {

namespace fs = std::filesystem;

namespace {

// Everything that the jobs made, sorted by where it goes.
class Harvest {
public:
    void Add(const Path& source, OutputFile file) {
        const bool isBundled = file.destination == Destination::Bundle;
        // Bundled files are compared in lower case, so two names in a bundle that differ only in
        // case clash. The file itself keeps the name as it was given.
        const std::string path = isBundled ? ToLower(file.bundle + ':' + file.name) : LoosePath(file);
        // On a clash `first` is the earlier entry, which lets the error name both sources.
        const auto [first, isNew] = sources.emplace(path, source);
        if (!isNew) {
            throw SourceError(source, fmt::format("makes {}, and so does {}", path, first->second.string()));
        }
        AssetBundle::Files& files = isBundled ? bundles[ToLower(file.bundle)] : looseFiles;
        files.emplace_back(isBundled ? file.name : path, std::move(file.bytes));
    }

    Bundles bundles;
    AssetBundle::Files looseFiles;

private:
    // Only resources are lowered: `Icons/Map.png` becomes `package/resources/icons/map.png`, while
    // the other destinations keep their case.
    static std::string LoosePath(const OutputFile& file) {
        if (file.destination == Destination::Resource) {
            return "package/resources/" + ToLower(file.name);
        }
        return (file.destination == Destination::Package ? "package/" : "server/") + file.name;
    }

    std::map<std::string, Path> sources;
};

}  // namespace

PackReport Pack(const PackOptions& options) {
    const Path cache = options.out / "cache";
    const Path rulesFile = options.content / "bundles.tsv";
    const Path stampFile = cache / "stamp";
    Plan plan(options.content, cache / "results", options.out / "keys");
    for (const Step& step : options.steps) {
        step.plan(plan);
    }
    PackReport report{.jobs = plan.Jobs().size()};

    const JobRunner runner(plan.Jobs(), cache / "jobs", options.toolStamp);
    // The rules are added here because the runner's stamp covers only the jobs, and a change of
    // rules must publish again even if no job runs.
    const std::string stamp = runner.Stamp() + FileStamp(rulesFile);
    OutputTree tree(options.out, cache / "manifest");
    if (fs::exists(stampFile) && ReadSource(stampFile) == stamp && tree.IsIntact()) {
        return report;
    }

    const BundleRules rules(rulesFile);
    Harvest harvest;
    for (JobRunner::Result& result : runner.Run()) {
        report.jobsRun += result.ran ? 1 : 0;
        for (OutputFile& file : result.files) {
            harvest.Add(result.source, std::move(file));
        }
    }
    // The stamp goes before the first change to the tree and comes back after the last. A run that
    // stops in between leaves none, so the next cannot return early.
    fs::remove(stampFile);
    Publish(std::move(harvest.bundles), rules, cache, tree);
    for (const auto& [path, bytes] : harvest.looseFiles) {
        tree.Put(path, bytes);
    }
    tree.Finish();
    Files::WriteAtomically(stampFile, stamp);
    return report;
}

}  // namespace wm::pack
