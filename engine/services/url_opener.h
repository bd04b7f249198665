#pragma once
// Opens a web address in the user's browser. Only http and https addresses with a host
// and no spaces or control characters are accepted. The address goes to xdg-open as one
// argument (no shell). Nothing is started until the program enables it for a run with a
// window: headless runs and tests only count what would have opened.
#include <string>

namespace engine::url {

// False when the address is refused.
bool open(const std::string& address);
bool isWebAddress(const std::string& address);
void setLaunchEnabled(bool enabled);

// Accepted addresses in this process, for tests.
int openCount();
const std::string& lastOpened();

}  // namespace engine::url
