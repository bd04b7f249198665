#pragma once
// Paths into the player data tree ("/" separates field names) and its preference key.
struct DataPath {
    static constexpr const char* DataKey = "DataPlayer";
    static constexpr const char* INFO = "info";
    static constexpr const char* INVENTORY = "inventory";
    static constexpr const char* POTION = "inventory/potion";
    static constexpr const char* FAVORITE = "inventory/dicFavorites";
    static constexpr const char* RECENT = "inventory/dicRecents";
};
