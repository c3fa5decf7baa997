/*
 * Parses shipping rules once at construction and answers lookups from them, falling back to the
 * defaults of Rule. File order is priority, so a specific pattern has to stand above a general
 * one.
 */
#include "packer/bundle_rules.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include "packer/tables/table.h"

namespace wm::pack {

namespace {

// The client puts off whatever weighs less than 58.
constexpr int kStartUpWeight = 100;
constexpr int kOnDemandWeight = 10;

}  // namespace

BundleRules::BundleRules(const Path& file) {
    if (!std::filesystem::exists(file)) {
        return;
    }
    for (const auto& [number, cells] : ReadTabSeparated(file)) {
        // The cell count is tested first, which keeps the reads of cells[1] and cells[2] in range.
        if (cells.size() != 3 || (cells[1] != "package" && cells[1] != "server") ||
            (cells[2] != "start" && cells[2] != "demand")) {
            throw SourceError(file, number, "expected a pattern, package or server, and start or demand");
        }
        rules.push_back({cells[0], cells[1] == "package", cells[2] == "demand"});
    }
}

BundleRules::Rule BundleRules::For(const std::string& loadName) const {
    for (const Rule& rule : rules) {
        if (fnmatch(rule.pattern.c_str(), loadName.c_str(), 0) == 0) {
            return rule;
        }
    }
    return {};
}

std::string BundleRules::PolicyTable(const std::vector<std::string>& loadNames) const {
    std::string text = "sys/loadabpolicy\nAssetName\tWeight\tIsForceUpdateRemote\tIsInStreamAssets\n";
    for (const std::string& name : loadNames) {
        const Rule rule = For(name);
        // {:d} writes the bool as 1 or 0, where the plain form would write true or false.
        text += fmt::format("{}\t{}\t0\t{:d}\n", name, rule.onDemand ? kOnDemandWeight : kStartUpWeight,
                            rule.inPackage);
    }
    return text;
}

}  // namespace wm::pack
