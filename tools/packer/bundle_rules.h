#pragma once

#include "packer/step.h"

namespace wm::pack {

// Where each bundle ships and when it is installed, by the first pattern that matches its load name.
class BundleRules {
public:
    struct Rule {
        std::string pattern;
        bool inPackage = true;
        bool onDemand = false;
    };

    // Without the file, everything is in the package and is installed at start-up.
    explicit BundleRules(const Path& file);

    Rule For(const std::string& loadName) const;

    // The client's load-policy table.
    std::string PolicyTable(const std::vector<std::string>& loadNames) const;

private:
    std::vector<Rule> rules;
};

}  // namespace wm::pack
