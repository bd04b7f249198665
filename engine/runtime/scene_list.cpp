#include "engine/runtime/scene_list.h"

namespace engine {

namespace {

// A field holds no tab or line break, so every row splits into the same five columns.
std::string field(const std::string& text) {
    if (text.empty()) return "-";
    std::string out = text;
    for (char& c : out) {
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    }
    return out;
}

}  // namespace

std::string sceneListText(const std::vector<SceneInfo>& table) {
    std::string text = "# build\tscene\ttile\torientation\thub entry\n";
    for (const SceneInfo& row : table) {
        text += std::to_string(row.buildIndex);
        text += '\t' + field(row.name);
        text += '\t' + (row.showOnHub ? field(row.displayName) : std::string("-"));
        text += row.orientation == Orientation::Landscape ? "\tlandscape" : "\tportrait";
        text += '\t' + field(row.hubEntry);
        text += '\n';
    }
    return text;
}

}  // namespace engine
