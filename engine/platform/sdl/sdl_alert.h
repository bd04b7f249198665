#pragma once
// A message box for the player when there is no window to show it in (start-up refused).
#include <string>

namespace engine {

// False when no message box could be shown (no display).
bool showAlert(const std::string& title, const std::string& message);

}  // namespace engine
