#pragma once

/// Which edition of the game this process runs.
namespace wm::Edition {

/// True while the vest edition's launch object exists.
bool IsVest();

/// For that launch object.
void SetVest(bool vest);

}  // namespace wm::Edition
