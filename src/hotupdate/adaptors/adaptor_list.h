#pragma once

namespace wm {

/// Makes the compiled bases and interfaces available to script classes. Once, before a library is loaded.
void RegisterAdaptors();

}  // namespace wm
