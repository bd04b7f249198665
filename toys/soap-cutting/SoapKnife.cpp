/*
 * Turns a downward drag into cuts through the soap and brings in a new bar after the last one.
 * Finger travel sets the depth, depth and the current row set the knife's position, and full depth
 * frees the row's pieces as physics bodies. While the knife moves on or the bar is replaced, the
 * stepping flag holds back further cutting. Rest poses are recorded on waking, before anything is
 * cut, and the refill puts pieces back by row and child index, so the order of rows and children
 * must not change in between.
 */
#include "toys/soap-cutting/SoapKnife.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "kit/kit.h"
#include "toys/soap-cutting/Soap.h"
#include "toys/soap-cutting/SoapRow.h"

namespace Game_44 {

void SoapKnife::awake() {
    rests_.clear();
    if (Soap* bar = soap.get())
        for (const engine::Ref<SoapRow>& row : bar->soapRows) {
            std::vector<Rest> poses;
            if (SoapRow* r = row.get())
                for (const auto& piece : r->gameObject()->children())
                    poses.push_back({piece->transform().localPosition(), piece->transform().localRotation()});
            // A missing row still adds an empty list, so that index r means the same row here and
            // in soapRows.
            rests_.push_back(std::move(poses));
        }
    placeKnife();
}

int SoapKnife::rowCount() const {
    const Soap* bar = soap.get();
    return bar ? static_cast<int>(bar->soapRows.size()) : 0;
}

void SoapKnife::placeKnife() {
    const engine::Vec3 at = gameObject()->transform().position();
    const float x = firstCutX + rowWidth * static_cast<float>(std::min(nextRow, std::max(rowCount() - 2, 0)));
    // Depth 0 puts the knife at liftY and depth 1 at bottomY, in a straight line between; z is
    // left alone.
    gameObject()->transform().setPosition({x, liftY - depth * (liftY - bottomY), at.z});
}

void SoapKnife::update() {
    const std::vector<engine::Touch> touches = kit::sceneTouches(world());
    const engine::Touch* finger = nullptr;
    for (const engine::Touch& t : touches)
        if (!finger || t.fingerId < finger->fingerId) finger = &t;
    if (!finger) {
        held_ = false;
        return;
    }
    // Drags are measured as a share of the screen's height, which makes them feel alike on any
    // screen; the floor of 1 avoids dividing by zero.
    const float height = static_cast<float>(std::max(world().screen.height, 1));
    // Lifting the finger leaves the depth as it is, so a half-made cut waits and the next press
    // goes on from there.
    if (finger->phase == engine::TouchPhase::Ended || finger->phase == engine::TouchPhase::Canceled) {
        held_ = false;
        return;
    }
    // The held flag also catches a finger that takes over from a lifted one: it gets a fresh
    // baseline, so the blade does not jump by the distance between the two.
    if (!held_ || finger->phase == engine::TouchPhase::Began) {
        held_ = true;
        baselineY_ = finger->position.y;
        baselineDepth_ = depth;
        if (!stepping && rowCount() >= 2) {
            // The blade meets the soap at once: a little press and a tap.
            if (touchClip) kit::playEffect(touchClip);
            // The max keeps a cut that is already deeper than the first press from rising.
            depth = std::max(depth, 0.08f);
            baselineDepth_ = depth;
            placeKnife();
        }
        return;
    }
    if (stepping || rowCount() < 2) {
        baselineY_ = finger->position.y;
        baselineDepth_ = depth;
        return;
    }
    // Down the screen is down through the soap (screen y grows upwards).
    const float dragged = (baselineY_ - finger->position.y) / height;
    // A drag of 0.1 of the screen with dragForFullCut at 0.4 adds 0.25 to the depth. Dragging back
    // up lifts the blade, down to depth 0.
    depth = std::clamp(baselineDepth_ + dragged / dragForFullCut, 0.0f, 1.0f);
    placeKnife();
    if (depth >= 1.0f) {
        CutRow();
        baselineY_ = finger->position.y;
        baselineDepth_ = 0;
    }
}

void SoapKnife::CutRow() {
    Soap* bar = soap.get();
    const int rows = rowCount();
    if (!bar || stepping || nextRow >= rows - 1) return;
    // The last line frees the last two rows at once.
    const bool last = nextRow == rows - 2;
    // With five rows, cuts at 0, 1 and 2 free one row each and the cut at 3 frees rows 3 and 4, so
    // four cuts clear the bar.
    for (int r = nextRow; r <= (last ? rows - 1 : nextRow); ++r) {
        SoapRow* row = bar->soapRows[static_cast<size_t>(r)].get();
        if (!row) continue;
        row->AttackRow();
        // The very last row flies towards +x and the others towards -x, so the final two part from
        // each other.
        const float away = r == rows - 1 ? 1.0f : -1.0f;
        for (const auto& piece : row->gameObject()->children())
            if (auto* body = piece->getComponent<engine::Rigidbody>()) {
                body->setKinematic(false);
                // Cubes tumbling apart: off the bar's end, a little up and spread across.
                const engine::Vec3 local = piece->transform().localPosition();
                // The sideways speed grows with the piece's distance from the middle: at z 0.2 it
                // is 0.5, give or take 0.3, so a row fans out.
                body->setVelocity({away * random().floatInclusive(1.0f, 1.8f), random().floatInclusive(0.5f, 1.1f),
                                   local.z * 2.5f + random().floatInclusive(-0.3f, 0.3f)});
                body->setAngularVelocity(random().onUnitSphere() * random().floatInclusive(3.0f, 7.0f));
            }
    }
    bar->number += last ? 2 : 1;
    ++cuts;
    if (!crunchClips.empty())
        kit::playEffect(crunchClips[static_cast<size_t>(cuts) % crunchClips.size()]);
    kit::vibrate(world());
    if (engine::ParticleSystem* p = crumbs.get()) {
        p->gameObject()->transform().setPosition(gameObject()->transform().position());
        p->emit(18);
    }
    if (last) {
        stepping = true;
        startRoutine(refill());
        return;
    }
    ++nextRow;
    stepping = true;
    const engine::Vec3 at = gameObject()->transform().position();
    const engine::Vec3 to{firstCutX + rowWidth * static_cast<float>(nextRow), liftY, at.z};
    // The callback holds a reference and checks it, because the knife may be gone when the move
    // ends. Only then is the depth cleared and cutting allowed again.
    engine::tween::moveTo(gameObject(), to, 0.18f).onComplete([self = ref<SoapKnife>()] {
        if (SoapKnife* k = self.get()) {
            k->depth = 0;
            k->stepping = false;
        }
    });
}

engine::Routine SoapKnife::refill() {
    const engine::Vec3 at = gameObject()->transform().position();
    engine::tween::moveTo(gameObject(), {firstCutX, liftY, at.z}, 0.4f);
    co_await engine::Wait{refillDelay};
    // The bar is looked up again after the wait, as it may have been destroyed meanwhile.
    Soap* bar = soap.get();
    if (!bar) co_return;
    ++bars;
    // Every piece back in its place, held and unarmed, in the next bar's colour.
    for (size_t r = 0; r < bar->soapRows.size() && r < rests_.size(); ++r) {
        SoapRow* row = bar->soapRows[r].get();
        if (!row) continue;
        const auto& pieces = row->gameObject()->children();
        for (size_t k = 0; k < pieces.size() && k < rests_[r].size(); ++k) {
            engine::GameObject& piece = *pieces[k];
            if (auto* body = piece.getComponent<engine::Rigidbody>()) {
                // Kinematic first, so that physics stops moving the piece before it is set back in
                // place.
                body->setKinematic(true);
                body->setVelocity({});
                body->setAngularVelocity({});
            }
            if (auto* box = piece.getComponent<engine::BoxCollider>()) box->setEnabled(false);
            // The poses are local to the row, so they hold wherever the bar stands.
            piece.transform().setLocalPosition(rests_[r][k].position);
            piece.transform().setLocalRotation(rests_[r][k].rotation);
        }
    }
    if (!barColors.empty()) {
        const engine::Color c = barColors[static_cast<size_t>(bars) % barColors.size()];
        for (const engine::Ref<engine::MeshRenderer>& r : pieceRenderers)
            if (engine::MeshRenderer* m = r.get()) m->material->color = c;
    }
    bar->number = 0;
    nextRow = 0;
    depth = 0;
    // Nothing since the wait has suspended the routine, so the restored bar jumps to its entry
    // point without a frame showing it half rebuilt.
    bar->gameObject()->transform().setPosition(barEntry);
    placeKnife();
    // The cut lines are fixed in the world, so cutting stays blocked until the bar has reached
    // barHome.
    engine::tween::moveTo(bar->gameObject(), barHome, 0.5f).onComplete([self = ref<SoapKnife>()] {
        if (SoapKnife* k = self.get()) k->stepping = false;
    });
}

void SoapKnife::dumpFields(nlohmann::json& fields) const {
    fields["nextRow"] = nextRow;
    fields["depth"] = depth;
    fields["stepping"] = stepping;
    fields["cuts"] = cuts;
    fields["bars"] = bars;
}

}  // namespace Game_44
