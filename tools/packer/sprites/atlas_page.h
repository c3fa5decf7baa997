#pragma once

#include "packer/sprites/drawing.h"

namespace wm::pack {

// Drawings packed into one picture.
struct AtlasPage {
    struct Place {
        int x = 0;
        int y = 0;
    };

    int width = 0;
    int height = 0;
    // The top left corner of each drawing, in their order.
    std::vector<Place> places;
    std::string png;
};

AtlasPage BuildAtlasPage(const std::vector<Drawing>& drawings, const Path& cache);

}  // namespace wm::pack
