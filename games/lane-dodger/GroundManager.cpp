/*
 * Builds the row outwards from firstGround on both sides, lifts it into place, then changes it as
 * the game goes on. Timed callbacks from start create the tiles; the last forward one sets
 * finishedRandomGround, which lets update raise the row and then set finishMoveGround. The
 * player's taps and the obstacles wait for that flag. Afterwards update shrinks the outermost pair
 * at score milestones, regrows it during a camera turn, and collapses the row once on game over.
 */
#include "games/lane-dodger/GroundManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "games/lane-dodger/CameraController.h"
#include "games/lane-dodger/GroundController.h"
#include "games/lane-dodger/PlayerController.h"
#include "games/lane-dodger/ScoreManager.h"
#include "games/lane-dodger/SoundManager.h"
#include "games/lane-dodger/UIManager.h"

namespace Game_6 {

namespace {
// Tiles are built with this offset, and the raise in update subtracts the same vector, so the two
// must stay equal.
constexpr engine::Vec3 kBelow{0, -10, 0};
}

void GroundManager::start() {
    engine::GameObject* first = firstGround.get();
    if (!first) return;
    const engine::Vec3 p = first->transform().position();
    const float length = first->transform().localScale().z;
    // One tile length away from the middle tile, so index 0 on each side lies right beside it.
    firstForwardPosition = p + engine::Vec3::forward() * length + kBelow;
    firstBackPosition = p + engine::Vec3::back() * length + kBelow;
    for (int i = 0; i < numberOfGround; ++i) {
        // Tiles appear as one pair every 0.1 s; with five per side the last pair comes at 0.4 s.
        after(0.1f * static_cast<float>(i), [this, i] { buildTile(true, i); });
        after(0.1f * static_cast<float>(i), [this, i] { buildTile(false, i); });
    }
}

void GroundManager::buildTile(bool forward, int index) {
    engine::GameObject* t = world().instantiate(groundTemplate, parentObject.get());
    const float length = t->transform().localScale().z;
    const engine::Vec3 origin = forward ? firstForwardPosition : firstBackPosition;
    const engine::Vec3 way = forward ? engine::Vec3::forward() : engine::Vec3::back();
    t->transform().setPosition(origin + way * (length * static_cast<float>(index)));
    (forward ? listGroundForWard : listGroundBack).push_back(t->ref());
    // The index is shifted by one, so the first tile on each side starts at look 1. With three
    // looks, indices 0 to 4 take looks 1, 2, 0, 1, 2.
    if (!tileLooks.empty())
        if (auto* r = t->getComponent<engine::MeshRenderer>()) r->material = tileLooks[static_cast<size_t>(index + 1) % tileLooks.size()];
    if (SoundManager* s = SoundManager::Instance) s->PlaySound(s->createGround);
    if (forward && index == numberOfGround - 1) finishedRandomGround = true;
}

GroundController* GroundManager::tile(const engine::Ref<engine::GameObject>& o) {
    engine::GameObject* g = o.get();
    return g ? g->getComponent<GroundController>() : nullptr;
}

// The outermost tile is the last in each list. It stays listed after shrinking, so a later
// ScaleBigger reaches the same pair.
void GroundManager::scaleOuterTiles(const char* state) {
    for (auto* list : {&listGroundForWard, &listGroundBack}) {
        if (list->empty()) continue;
        if (GroundController* g = tile(list->back())) {
            if (std::string(state) == "ScaleBigger") g->Show();
            g->Play(state);
        }
    }
}

void GroundManager::update() {
    if (finishedRandomGround && !raising_ && !finishMoveGround) raising_ = true;
    if (raising_) {
        // The last step is cut to the time left, so the fractions add up to 1 and the tiles rise
        // the full 10 units. With timeToMove at 1, a 0.02 s frame lifts them by 0.2.
        const float step = std::min(time().deltaTime, timeToMove - raised_);
        raised_ += step;
        for (auto* list : {&listGroundForWard, &listGroundBack})
            for (auto& r : *list)
                if (engine::GameObject* g = r.get()) g->transform().setPosition(g->transform().position() - kBelow * (step / timeToMove));
        if (raised_ >= timeToMove) {
            raising_ = false;
            finishMoveGround = true;
        }
    }
    const ScoreManager* score = ScoreManager::Instance;
    const Game_6::UIManager* ui = UIManager.get();
    if (!score || !ui) return;
    if (PlayerController::gameOver) {
        if (!finishedScaleGroundWhenGameOver) {
            finishedScaleGroundWhenGameOver = true;
            if (GroundController* g = tile(firstGround)) g->Play("ScaleSmaller");
            for (auto* list : {&listGroundForWard, &listGroundBack})
                for (size_t i = 0; i < list->size(); ++i) {
                    // The callback holds its own copy of the reference because the lists are
                    // cleared below, before the delays run out. Tile i starts shrinking after i *
                    // 0.15 s, so the row collapses from the middle outwards.
                    engine::Ref<engine::GameObject> r = (*list)[i];
                    after(static_cast<float>(i) * timeToDestroyGround, [r] {
                        if (GroundController* g = tile(r)) g->Play("ScaleSmaller");
                    });
                }
            listGroundForWard.clear();
            listGroundBack.clear();
        }
        return;
    }
    // enableCheck is shared with the regrow below: after either one, both wait 3 s, which keeps a
    // score resting on a multiple from shrinking the pair every frame.
    if (score->Score != 0 && score->Score % ui->scoreToScaleGround == 0 && enableCheck) {
        if (SoundManager* s = SoundManager::Instance) s->PlaySound(s->scaleGround);
        scaleOuterTiles("ScaleSmaller");
        ++shrinks;
        enableCheck = false;
        after(3.0f, [this] { enableCheck = true; });
    }
    if (!CameraController::isCameraRotateFinish && enableCheck) {
        scaleOuterTiles("ScaleBigger");
        ++regrows;
        enableCheck = false;
        after(3.0f, [this] { enableCheck = true; });
    }
}

void GroundManager::dumpFields(nlohmann::json& fields) const {
    fields["finishMoveGround"] = finishMoveGround;
    fields["tiles"] = listGroundForWard.size() + listGroundBack.size();
    fields["shrinks"] = shrinks;
    fields["regrows"] = regrows;
}

}  // namespace Game_6
