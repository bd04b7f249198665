#include "toys/glass-wiping/WipeFinger.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "kit/kit.h"

namespace Game_29 {

void WipeFinger::update() {
    engine::RectTransform* rect = paneRect.get();
    if (!pane || !rect) return;
    const engine::Rect screen = rect->screenRect();
    if (screen.width <= 0 || screen.height <= 0) return;
    const float w = static_cast<float>(pane->width()), h = static_cast<float>(pane->height());
    // Screen pixels (bottom-left origin) to pane pixels (top-left), held inside the pane:
    // a wipe that runs off onto the frame still cleans the last pixels of the edge, so
    // every pixel of the pane is within a finger's reach.
    auto toPane = [&](engine::Vec2 p) {
        float u = std::clamp((p.x - screen.x) / screen.width, 0.0f, 1.0f);
        float v = std::clamp((p.y - screen.y) / screen.height, 0.0f, 1.0f);
        return engine::Vec2{u * w, (1.0f - v) * h};
    };
    auto onPane = [&](engine::Vec2 p) {
        return p.x >= screen.x - edgeReach && p.x <= screen.x + screen.width + edgeReach &&
               p.y >= screen.y - edgeReach && p.y <= screen.y + screen.height + edgeReach;
    };
    for (const engine::Touch& t : kit::sceneTouches(world())) {
        if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) {
            fingers_.erase(t.fingerId);
            continue;
        }
        auto it = fingers_.find(t.fingerId);
        if (it == fingers_.end()) {
            if (!onPane(t.position)) continue;  // a finger landing on the wall wipes nothing
            engine::Vec2 at = toPane(t.position);
            pane->paint(at, brush);
            ++strokes;
            fingers_[t.fingerId] = {at, 0.0f};
            squeak();
            continue;
        }
        engine::Vec2 at = toPane(t.position);
        Finger& f = it->second;
        if (at == f.last) continue;
        pane->paint(f.last, at, brush);
        ++strokes;
        f.rubbed += (at - f.last).length();
        f.last = at;
        if (f.rubbed >= squeakEvery * w) {
            f.rubbed = 0;
            squeak();
        }
    }
}

void WipeFinger::squeak() {
    if (squeaks.empty()) return;
    kit::playEffect(squeaks[static_cast<size_t>(squeaksPlayed) % squeaks.size()]);
    ++squeaksPlayed;
}

void WipeFinger::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["strokes"] = strokes;
    fields["squeaks"] = squeaksPlayed;
    fields["fingers"] = static_cast<int>(fingers_.size());
}

}  // namespace Game_29
