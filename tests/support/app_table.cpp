// The whole app's table, for the tests and benchmarks that drive every scene.
#include "app/scene_table.h"
#include "tests/support/harness.h"

namespace harness {

void addTestScenes(engine::World& world) { app::setUpWorld(world); }

}  // namespace harness
