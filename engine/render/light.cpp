/*
 * Registers a light with the render system on waking and removes it on destruction, if that system
 * can still be found.
 */
#include "engine/render/light.h"

#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace engine {

void Light::awake() { world().system<RenderSystem>().add(this); }

void Light::onDestroy() {
    if (RenderSystem* rs = RenderSystem::of(world())) rs->remove(this);
}

}  // namespace engine
