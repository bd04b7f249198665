#pragma once
// `calmbox --scenes`: the scene table as text, one row a line, so scripts and checks read the
// table from the program instead of parsing sources. Columns, tab-separated:
//   build number, scene name, tile label ("-" when the row has no hub tile),
//   orientation ("portrait" or "landscape"), hub entry ("-" unless an inner scene names one).
// The first line is a header starting with '#'.
#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace engine {

std::string sceneListText(const std::vector<SceneInfo>& table);

}  // namespace engine
