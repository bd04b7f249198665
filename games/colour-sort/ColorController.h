#pragma once
// The row's controller: deals a shuffled gradient, checks the order after every drop, and
// two seconds after a solved row deals a new one.
#include <vector>

#include "base/design_pattern/scene_singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/schedule/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text_view.h"
#include "games/colour-sort/ColorItem.h"
#include "games/colour-sort/GradientBar.h"
#include "games/colour-sort/gradient.h"

namespace Game_40 {

class ColorController : public VelkKit::Base::DesignPattern::SceneSingleton<ColorController> {
public:
    // Neighbouring swatches differ at least this much (CIELAB 1976), well above the
    // difference a person just notices side by side.
    static constexpr float kMinNeighbourStep = 4.0f;
    // Draws tried before the fallback colour; about one draw in sixteen is too dark or
    // too pale, so 64 tries all fail about once in 10^77 deals.
    static constexpr int kMaxDraws = 64;
    static constexpr float kSolvedPause = 2.0f;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::TextView> numberText;
    engine::Ref<engine::AudioSource> audioSource;
    engine::ClipPtr audio;
    std::vector<engine::Ref<ColorItem>> colorItems;  // in solved order
    engine::Ref<GradientBar> ma_Gradient;
    int number = 0;
    // Shown while a solved row waits for the next deal.
    engine::Ref<engine::GameObject> solvedBadge;

    void start() override;

    void OnReset();
    void CheckComplete();
    engine::Routine ResetColor();

    // Whether colorItems[i] is child i of the row for every i.
    bool inOrder() const;
    // The colours of the next deal: the drawn channels and the gradient they give.
    GradientDeal drawGradient();
    Channels lastDraw;

    void dumpFields(nlohmann::json& fields) const override;

private:
    void shuffle();
};

}  // namespace Game_40
