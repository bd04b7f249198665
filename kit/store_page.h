#pragma once
// The app's store page: the rate dialog and the arcade menus' Rate buttons open it. Its
// address is the setting "storePageUrl" of settings.json (kDefaultStorePage without it).
namespace kit {

inline constexpr const char* kStorePageSetting = "storePageUrl";
inline constexpr const char* kDefaultStorePage = "https://flathub.org/apps/search?q=Calmbox";

// Opens the store page through the URL opener.
void openStorePage();

}  // namespace kit
