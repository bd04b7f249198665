/*
 * Rebuilds the icon row at the start of a stage through setUpCounter and recolours it on each
 * throw through setHitedKnife. Both work on iconList, whose order is the order of the throws.
 */
#include "games/knife-throw/KnifeCounter.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/image_view.h"

namespace Knife {

engine::Ref<KnifeCounter> KnifeCounter::intance;

namespace {
void paint(const engine::Ref<engine::GameObject>& icon, engine::Color color) {
    if (engine::GameObject* o = icon.get())
        if (auto* image = o->getComponentInChildren<engine::ImageView>(true)) image->color = color;
}
}  // namespace

// A second counter destroys its own object and leaves the registered one in place.
void KnifeCounter::awake() {
    if (intance && intance.get() != this) {
        world().destroy(gameObject());
        return;
    }
    intance = ref<KnifeCounter>();
}

void KnifeCounter::setUpCounter(int count) {
    for (const auto& icon : iconList)
        if (engine::GameObject* o = icon.get()) {
            // Out of the row at once; the object itself goes at the end of the frame.
            o->setActive(false);
            world().destroy(o);
        }
    // The old references are dropped before new icons are added, so index 0 is again the first
    // knife. A count of 0 leaves the row empty.
    iconList.clear();
    if (!knifeIcon) return;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* icon = world().instantiate(*knifeIcon, gameObject());
        iconList.push_back(icon->ref());
        paint(iconList.back(), activeColor);
    }
}

// Repaints the whole row from the total, so repeating a call changes nothing: a count of 3 among 7
// greys indexes 0 to 2.
void KnifeCounter::setHitedKnife(int count) {
    for (int i = 0; i < static_cast<int>(iconList.size()); ++i) paint(iconList[i], i < count ? deactiveColor : activeColor);
}

void KnifeCounter::dumpFields(nlohmann::json& fields) const {
    nlohmann::json icons = nlohmann::json::array();
    for (const auto& icon : iconList) {
        const engine::GameObject* o = icon.get();
        auto* image = o ? o->getComponentInChildren<engine::ImageView>(true) : nullptr;
        // The state is read back from the colour; an icon without an image reports as active.
        icons.push_back(image && image->color == deactiveColor ? "deactive" : "active");
    }
    fields["iconList"] = icons;
}

}  // namespace Knife
