#pragma once

#include <string>
#include <vector>

#include "packer/figures/figure.h"

// The figures of the files under content/models/.
namespace wm::art {

// A creature, a townsperson or a drop.
Figure BuildFigure(const Element& source, const Library& library);
// A creature in its shiny colours.
Figure BuildFlashFigure(const Element& source, const Library& library);
// One <Part> of a list of balls.
Figure BuildBall(const Element& part, const Library& library);
// A role's skeleton wearing the named parts.
Figure Dress(const Element& role, const std::vector<std::string>& outfit, const Library& library);

}  // namespace wm::art
