#pragma once
// Scene changes for the knife game, through the fader when asked and when there is one.
namespace engine {
class World;
}

namespace Knife {

struct CUtils {
    static void LoadScene(engine::World& world, int sceneNumber, bool fade);
};

}  // namespace Knife
