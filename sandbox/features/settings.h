#pragma once

#include <string>

namespace wm::sandbox {

class Role;

/// What the role wrote about itself, for the cards that others open.
std::string PersonalNoteOf(Role& role);

}  // namespace wm::sandbox
