#pragma once

#include "packer/step.h"

namespace wm::pack {

// Sixteen hexadecimal digits that change when the bytes do. For noticing changes, not for security.
std::string Fingerprint(std::string_view bytes);

// The result of `make`, kept in `folder` under the fingerprint of `key`. Unlike a job's output it outlives
// a rebuild of the packer, so it is for costly work whose result depends on the key alone.
std::string Remembered(const Path& folder, std::string_view key, const std::function<std::string()>& make);

}  // namespace wm::pack
