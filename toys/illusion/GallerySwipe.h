#pragma once
// Swipes through the gallery: a finger drawn to the left shows the next picture, drawn to
// the right the previous one, as a page is turned. Taps and mostly upright drags leave it.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toys/illusion/AoAnhController.h"

namespace Game_43 {

class GallerySwipe : public engine::Component {
public:
    engine::Ref<AoAnhController> gallery;
    // How far sideways a swipe must travel, as a share of the play area's width.
    float swipeShare = 0.12f;

    void update() override;
};

}  // namespace Game_43
