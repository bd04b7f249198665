#pragma once
// One small cube of the big cube. Its template carries six sticker children named after
// the directions they face ("Top", "Bottom", "North", "South", "West", "East").
#include <initializer_list>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "games/cube-puzzle/Cubelet.h"

namespace Game_25 {

class SmallCube : public engine::Component {
public:
    // One material per colour in CubeletColors order; the last one is for hidden stickers.
    std::vector<engine::MaterialPtr> materials;
    // The sticker components among the children, in child order.
    std::vector<engine::Ref<Cubelet>> cubelets;

    void awake() override;
    // Fills `cubelets` and sets each sticker's direction from its object's name. Done
    // once; awake calls it, and so does the big cube if it needs the stickers sooner.
    void collectCubelets();

    // Position methods: the named stickers go into play, the others out of play and
    // lose their colliders.
    void SetBottomWestSouthCorner();
    void SetSouthBottomSide();
    void SetBottomEastSouthCorner();
    void SetWestBottomSide();
    void SetBottomMiddle();
    void SetEastBottomSide();
    void SetBottomWestNorthCorner();
    void SetNorthBottomSide();
    void SetBottomEastNorthCorner();
    void SetMiddleWestSouthCorner();
    void SetSouthMiddleSide();
    void SetMiddleEastSouthCorner();
    void SetWestMiddleSide();
    void SetEastMiddleSide();
    void SetMiddleWestNorthCorner();
    void SetNorthMiddleSide();
    void SetMiddlemEastNorthCorner();
    void SetTopWestSouthCorner();
    void SetTopBottomSide();
    void SetTopEastSouthCorner();
    void SetWestTopSide();
    void SetTopMiddle();
    void SetEastTopSide();
    void SetTopWestNorthCorner();
    void SetNorthTopSide();
    void SetTopEastNorthCorner();

    // In-play stickers take their direction's colour and material; the rest go black.
    void SetMaterials();
    void GetCubeletsInPlay(std::vector<Cubelet*>& cubes) const;

    // After a quarter turn of this cube's layer: in-play stickers face their new way.
    void ChangeDirectionsAfterXRotationClockwise();
    void ChangeDirectionsAfterXRotationCounterClockwise();
    void ChangeDirectionsAfterYRotationClockwise();
    void ChangeDirectionsAfterYRotationCounterClockwise();
    void ChangeDirectionsAfterZRotationClockwise();
    void ChangeDirectionsAfterZRotationCounterClockwise();

    void dumpFields(nlohmann::json& fields) const override;

private:
    void keepInPlay(std::initializer_list<CubeletDirection> outward);
    // New direction for each of Top, Bottom, North, South, West, East in turn.
    void remapDirections(const CubeletDirection (&to)[6]);
    bool collected_ = false;
};

}  // namespace Game_25
