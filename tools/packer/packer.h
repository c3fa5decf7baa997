#pragma once

#include "packer/step.h"

namespace wm::pack {

struct PackOptions {
    Path content;
    Path out;
    // Tells one build of the packer from another.
    std::string toolStamp;
    std::vector<Step> steps = RegisteredSteps();
};

struct PackReport {
    size_t jobs = 0;
    size_t jobsRun = 0;
};

// Brings the output folder up to date with the content. A faulty source throws and leaves it as it was.
PackReport Pack(const PackOptions& options);

}  // namespace wm::pack
