#pragma once
// Shows one picture of the gallery at a time and steps forwards or backwards through it,
// wrapping round at both ends. A gallery with no pictures shows nothing and never steps.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Game_43 {

class AoAnhController : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> images;
    int numberNow = 0;
    engine::ClipPtr stepClip;

    // +1 for the next picture, -1 for the previous one.
    void ChangeImage(int number);
    void dumpFields(nlohmann::json& fields) const override;

private:
    void show(int index, bool active);
};

}  // namespace Game_43
