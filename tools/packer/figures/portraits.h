#pragma once

#include "packer/sprites/drawing.h"

namespace wm::pack {

// A ".portraits" file in an atlas's folder, which asks for sprites drawn from the figures.
class PortraitSheet {
public:
    PortraitSheet(const Plan& plan, Path file);

    // Every file that `Draw` reads.
    std::vector<Path> Inputs() const;
    std::vector<Drawing> Draw() const;

private:
    Path file;
    std::vector<Path> libraries;
    std::vector<Path> figures;
};

}  // namespace wm::pack
