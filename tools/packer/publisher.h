#pragma once

#include <map>

#include "engine/io/asset_bundle.h"
#include "packer/bundle_rules.h"
#include "packer/output_tree.h"

namespace wm::pack {

using Bundles = std::map<std::string, AssetBundle::Files>;

// Writes the bundles three ways: staged as they are, and as archives with their list in the application
// package and in the resource server's tree. `cache` remembers versions from one run to the next.
void Publish(Bundles bundles, const BundleRules& rules, const Path& cache, OutputTree& tree);

}  // namespace wm::pack
