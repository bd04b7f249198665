/*
 * Holds one process-wide source in a function-local static, built on first use; the getter's raw
 * pointer doesn't keep it alive.
 */
#include "base/gameplay/touch_ray_source.h"

namespace VelkKit::Base::GamePlay {
namespace {

std::shared_ptr<TouchRaySource>& current() {
    static std::shared_ptr<TouchRaySource> source;
    return source;
}

}  // namespace

void setTouchRaySource(std::shared_ptr<TouchRaySource> source) { current() = std::move(source); }

TouchRaySource* touchRaySource() { return current().get(); }

}  // namespace VelkKit::Base::GamePlay
