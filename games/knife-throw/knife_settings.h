#pragma once
// The address the knife game contacts, from the app's settings file (the store page
// address is the hub's setting, see hub/services/rate_popup.h).
namespace Knife {

// A text file fetched once whenever a fader starts; the answer is not used. Empty: nothing
// is fetched.
inline constexpr const char* kRemoteTextSetting = "knifeRemoteTextUrl";
inline constexpr const char* kRemoteTextDefault = "";
inline constexpr long kRemoteTextTimeoutMs = 10000;

}  // namespace Knife
