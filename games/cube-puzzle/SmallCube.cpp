/*
 * Tracks which stickers of a small cube face outward and which way they point as layers turn.
 * Stickers are gathered once, a position method then marks the outward ones, and SetMaterials
 * colours them from their directions. After that a turn changes directions but leaves colours
 * alone, so comparing the two shows where a sticker started and where it is now. The steps depend
 * on that order, because both marking and colouring read the current direction.
 */
#include "games/cube-puzzle/SmallCube.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "games/cube-puzzle/sticker_collider.h"

namespace Game_25 {

using D = CubeletDirection;

void SmallCube::awake() { collectCubelets(); }

void SmallCube::collectCubelets() {
    // A second pass would reset directions to those in the object names and so undo any turns
    // already made. Children added after the first pass are not picked up.
    if (collected_) return;
    collected_ = true;
    cubelets.clear();
    for (const auto& child : gameObject()->children()) {
        auto* sticker = child->getComponent<Cubelet>();
        if (!sticker) continue;
        // A sticker whose name is not a known direction is still collected, with the direction it
        // already had.
        if (auto d = parseCubeletDirection(child->name)) sticker->direction = *d;
        cubelets.push_back(sticker->ref<Cubelet>());
    }
}

void SmallCube::keepInPlay(std::initializer_list<CubeletDirection> outward) {
    for (const auto& ref : cubelets) {
        Cubelet* c = ref.get();
        if (!c) continue;
        if (std::find(outward.begin(), outward.end(), c->direction) != outward.end()) {
            c->inPlay = true;
        } else {
            // The collider goes for good as far as this class is concerned: putting the sticker
            // back into play with another position method would not restore it.
            c->inPlay = false;
            removeStickerCollider(*c->gameObject());
        }
    }
}

// Of these 26 positions, 8 keep three stickers, 12 keep two and 6 keep one, which is a 3x3x3 cube
// without its core. Middle-layer corners keep two, as their top and bottom are covered.
void SmallCube::SetBottomWestSouthCorner() { keepInPlay({D::Bottom, D::West, D::South}); }
void SmallCube::SetSouthBottomSide() { keepInPlay({D::Bottom, D::South}); }
void SmallCube::SetBottomEastSouthCorner() { keepInPlay({D::Bottom, D::East, D::South}); }
void SmallCube::SetWestBottomSide() { keepInPlay({D::Bottom, D::West}); }
void SmallCube::SetBottomMiddle() { keepInPlay({D::Bottom}); }
void SmallCube::SetEastBottomSide() { keepInPlay({D::Bottom, D::East}); }
void SmallCube::SetBottomWestNorthCorner() { keepInPlay({D::Bottom, D::West, D::North}); }
void SmallCube::SetNorthBottomSide() { keepInPlay({D::Bottom, D::North}); }
void SmallCube::SetBottomEastNorthCorner() { keepInPlay({D::Bottom, D::East, D::North}); }
void SmallCube::SetMiddleWestSouthCorner() { keepInPlay({D::West, D::South}); }
void SmallCube::SetSouthMiddleSide() { keepInPlay({D::South}); }
void SmallCube::SetMiddleEastSouthCorner() { keepInPlay({D::East, D::South}); }
void SmallCube::SetWestMiddleSide() { keepInPlay({D::West}); }
void SmallCube::SetEastMiddleSide() { keepInPlay({D::East}); }
void SmallCube::SetMiddleWestNorthCorner() { keepInPlay({D::West, D::North}); }
void SmallCube::SetNorthMiddleSide() { keepInPlay({D::North}); }
void SmallCube::SetMiddlemEastNorthCorner() { keepInPlay({D::East, D::North}); }
void SmallCube::SetTopWestSouthCorner() { keepInPlay({D::Top, D::West, D::South}); }
void SmallCube::SetTopBottomSide() { keepInPlay({D::Top, D::South}); }
void SmallCube::SetTopEastSouthCorner() { keepInPlay({D::Top, D::East, D::South}); }
void SmallCube::SetWestTopSide() { keepInPlay({D::Top, D::West}); }
void SmallCube::SetTopMiddle() { keepInPlay({D::Top}); }
void SmallCube::SetEastTopSide() { keepInPlay({D::Top, D::East}); }
void SmallCube::SetTopWestNorthCorner() { keepInPlay({D::Top, D::West, D::North}); }
void SmallCube::SetNorthTopSide() { keepInPlay({D::Top, D::North}); }
void SmallCube::SetTopEastNorthCorner() { keepInPlay({D::Top, D::East, D::North}); }

void SmallCube::SetMaterials() {
    for (const auto& ref : cubelets) {
        Cubelet* c = ref.get();
        if (!c) continue;
        engine::MaterialPtr material;
        if (c->inPlay) {
            // The direction's number serves as both material index and colour, so the two enums
            // and the material list must keep the same order. Calling this after a turn would
            // repaint stickers to match the faces they moved to.
            int index = static_cast<int>(c->direction);
            if (index >= 0 && index < static_cast<int>(materials.size())) material = materials[index];
            c->color = static_cast<CubeletColors>(index);
        } else {
            if (!materials.empty()) material = materials.back();
            c->color = CubeletColors::Black;
        }
        // With no material found, the renderer keeps its old material and enabled state, although
        // the colour has been set.
        if (auto* renderer = c->getComponent<engine::MeshRenderer>(); renderer && material) {
            renderer->material = material;
            // A sticker facing a neighbour is covered by it (and black on the black body while
            // a layer turns): not drawing it halves the cube's draw calls.
            renderer->setEnabled(c->inPlay);
        }
    }
}

// Appends without clearing, so a caller can gather several small cubes into one list.
void SmallCube::GetCubeletsInPlay(std::vector<Cubelet*>& cubes) const {
    for (const auto& ref : cubelets)
        if (Cubelet* c = ref.get(); c && c->inPlay) cubes.push_back(c);
}

void SmallCube::remapDirections(const CubeletDirection (&to)[6]) {
    for (const auto& ref : cubelets) {
        Cubelet* c = ref.get();
        // Hidden stickers keep their old direction through a turn, so it means nothing unless
        // inPlay is true.
        if (!c || !c->inPlay) continue;
        int from = static_cast<int>(c->direction);
        if (from >= 0 && from < 6) c->direction = to[from];
    }
}

// Each table lists the new direction of Top, Bottom, North, South, West, East.
void SmallCube::ChangeDirectionsAfterXRotationClockwise() {
    // Top goes to North, North to Bottom, Bottom to South and South to Top. The counterclockwise
    // table is the exact inverse, so one of each restores every direction.
    remapDirections({D::North, D::South, D::Bottom, D::Top, D::West, D::East});
}
void SmallCube::ChangeDirectionsAfterXRotationCounterClockwise() {
    remapDirections({D::South, D::North, D::Top, D::Bottom, D::West, D::East});
}
void SmallCube::ChangeDirectionsAfterYRotationClockwise() {
    remapDirections({D::Top, D::Bottom, D::East, D::West, D::North, D::South});
}
void SmallCube::ChangeDirectionsAfterYRotationCounterClockwise() {
    remapDirections({D::Top, D::Bottom, D::West, D::East, D::South, D::North});
}
void SmallCube::ChangeDirectionsAfterZRotationClockwise() {
    remapDirections({D::West, D::East, D::North, D::South, D::Bottom, D::Top});
}
void SmallCube::ChangeDirectionsAfterZRotationCounterClockwise() {
    remapDirections({D::East, D::West, D::North, D::South, D::Top, D::Bottom});
}

void SmallCube::dumpFields(nlohmann::json& fields) const {
    int inPlay = 0;
    for (const auto& ref : cubelets)
        if (Cubelet* c = ref.get(); c && c->inPlay) ++inPlay;
    // Counts entries whose sticker is gone too, while inPlay skips them.
    fields["cubelets"] = static_cast<int>(cubelets.size());
    fields["inPlay"] = inPlay;
}

}  // namespace Game_25
