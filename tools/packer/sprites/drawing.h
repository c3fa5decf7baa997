#pragma once

#include "packer/step.h"

#include <array>

namespace wm::pack {

// One named picture, still as vectors.
struct Drawing {
    std::string name;
    int width = 0;
    int height = 0;
    // Nine-slice margins in pixels: left, top, right, bottom.
    std::array<int, 4> border{};
    // An <svg> element of that size, whose ids clash with no other drawing's.
    std::string svg;
    Path file;
    int line = 0;
};

// The drawings of single pictures (.svg) and of sheets of them (.xml), in order. The templates of
// `templateFiles` are known to every sheet. Two drawings of one name are an error.
std::vector<Drawing> ReadDrawings(const std::vector<Path>& files, const std::vector<Path>& templateFiles);

}  // namespace wm::pack
