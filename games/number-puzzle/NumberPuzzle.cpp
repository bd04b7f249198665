#include "games/number-puzzle/NumberPuzzle.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "kit/kit.h"

namespace Game_27 {

namespace {
constexpr int kLabels = 15;

// A held block warms a little, so the finger sees what it has.
void glow(engine::GameObject* block, bool on) {
    if (!block) return;
    if (auto* renderer = block->getComponent<engine::MeshRenderer>(); renderer && renderer->material)
        renderer->material->emission = on ? engine::Color(0.16f, 0.11f, 0.04f, 1) : engine::Color::black();
}
}  // namespace

NumberPuzzle::NumberPuzzle() {
    for (int i = 1; i <= kLabels; ++i) lstNumber.push_back(std::to_string(i));
}

void NumberPuzzle::start() { DealLabels(); }

bool NumberPuzzle::DealLabels() {
    engine::GameObject* parent = numberPuzzles.get();
    if (!parent) return false;
    const int blocks = parent->childCount();
    // Drawing from an empty list has no answer: a tray with too many blocks gets none.
    if (blocks > static_cast<int>(lstNumber.size())) {
        engine::logError("NumberPuzzle: " + std::to_string(blocks) + " blocks but " +
                         std::to_string(lstNumber.size()) + " labels; nothing dealt");
        return false;
    }
    for (int i = 0; i < blocks; ++i) {
        const int r = random().intInclusive(0, static_cast<int>(lstNumber.size()) - 1);
        const std::string label = lstNumber[static_cast<size_t>(r)];
        lstNumber.erase(lstNumber.begin() + r);
        // The engraving and its lit lip carry the same label.
        for (auto* lip : parent->child(i)->getComponentsInChildren<engine::TextMesh>(true)) lip->text = label;
    }
    return true;
}

void NumberPuzzle::update() {
    const std::vector<engine::Touch> touches = kit::sceneTouches(world());
    if (fingerId_ < 0) {
        for (const engine::Touch& t : touches)
            if (t.phase == engine::TouchPhase::Began) {
                CheckStart(t.position);
                if (rigidActivities) fingerId_ = t.fingerId;
                break;
            }
        return;
    }
    const engine::Touch* held = nullptr;
    for (const engine::Touch& t : touches)
        if (t.fingerId == fingerId_) held = &t;
    if (!held || held->phase == engine::TouchPhase::Ended || held->phase == engine::TouchPhase::Canceled) {
        release();
        return;
    }
    target_ = MovePos(held->position);
}

// Steered every physics step, so the last step before the finger's point is shortened to
// land on it exactly instead of overshooting and swinging back.
void NumberPuzzle::fixedUpdate() {
    engine::Rigidbody* body = rigidActivities.get();
    if (!body) return;
    if (!target_) {
        // A finger off the tray floor holds the block where it is.
        body->setVelocity({0, 0, 0});
        return;
    }
    const engine::Vec3 p = body->position();
    const engine::Vec3 d{target_->x - p.x, 0, target_->z - p.z};
    const float distance = d.length();
    if (distance <= 0.00001f) {
        body->setVelocity({0, 0, 0});
        return;
    }
    const float step = std::max(time().fixedDeltaTime, 1e-6f);
    body->setVelocity(d * (std::min(speed, distance / step) / distance));
}

void NumberPuzzle::CheckStart(engine::Vec2 screenPosition) {
    engine::Camera* camera = mainCamera.get();
    if (!camera) return;
    ray = camera->screenPointToRay(screenPosition);
    raycasthit = world().system<engine::Physics3D>().raycast(ray, rangeCheck, layerCheck);
    engine::Rigidbody* body = raycasthit ? raycasthit.rigidbody.get() : nullptr;
    if (!body) return;
    transActivities = body->gameObject()->ref();
    rigidActivities = body->ref<engine::Rigidbody>();
    body->setDrag(0);
    glow(body->gameObject(), true);
    target_ = MovePos(screenPosition);
    if (audioSource && pickClip) kit::playOneShot(*audioSource, pickClip, 0.6f);
    kit::vibrate(world());
}

std::optional<engine::Vec3> NumberPuzzle::MovePos(engine::Vec2 screenPosition) {
    engine::Camera* camera = mainCamera.get();
    if (!camera) return std::nullopt;
    const engine::Ray groundRay = camera->screenPointToRay(screenPosition);
    engine::RaycastHit hit = world().system<engine::Physics3D>().raycast(groundRay, rangeCheck, layerGround);
    if (!hit) return std::nullopt;
    return hit.point;
}

void NumberPuzzle::release() {
    if (engine::Rigidbody* body = rigidActivities.get()) {
        body->setDrag(releasedDrag);
        glow(body->gameObject(), false);
    }
    transActivities = {};
    rigidActivities = {};
    target_.reset();
    fingerId_ = -1;
}

// Both blocks of a contact report it, and a push through a row reports several at once:
// one knock a frame is what the ear hears, and it keeps the sum from clipping.
void NumberPuzzle::PlaySound() {
    if (lastKnockFrame_ == time().frameCount) return;
    lastKnockFrame_ = time().frameCount;
    if (auto* source = audioSource.get()) kit::playOneShot(*source, audioClip);
}

std::string NumberPuzzle::labelOf(const engine::GameObject& block) {
    auto* text = block.getComponentInChildren<engine::TextMesh>(true);
    return text ? text->text : std::string();
}

void NumberPuzzle::dumpFields(nlohmann::json& fields) const {
    fields["speed"] = speed;
    fields["rangeCheck"] = rangeCheck;
    fields["lstNumber"] = lstNumber;
    const engine::Rigidbody* body = rigidActivities.get();
    fields["rigidActivities"] = body ? body->gameObject()->name : "";
}

}  // namespace Game_27
