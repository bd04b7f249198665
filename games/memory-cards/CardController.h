#pragma once
// The table's one controller: deals the deck onto its places, turns the tapped cards two
// at a time, counts the matched pairs, and deals again once every pair lies face up.
#include <functional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/ui/text_view.h"
#include "games/memory-cards/Card.h"

namespace engine {
class Transform;
}

namespace Game_38 {

class CardController : public engine::Component {
public:
    static constexpr float kTurnSeconds = 0.25f;

    std::vector<engine::Ref<Card>> cards;  // the deck, in a fixed order
    std::vector<engine::Ref<engine::GameObject>> points;  // the places on the table
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::TextView> numberText;
    bool isChange = false;
    engine::Ref<Card> nowCardCheck;
    int number = 0;
    // Declared for the scene's settings; the ray has no length limit and no layer filter.
    float _rangeCheck = 0;
    uint32_t _layerCheck = 0;

    engine::ClipPtr flipClip;
    std::vector<engine::ClipPtr> matchClips;  // one per pair of the deck, rising
    int deals = 0;                            // how many times the deck was dealt

    void start() override;
    void update() override;

    // Deals the deck face down onto random places; a deck with more cards than places is
    // refused (one error line) and left where it lies.
    void OnReset();
    void UserInput();

    void dumpFields(nlohmann::json& fields) const override;

private:
    void turn(Card& card, float toDegrees, std::function<void()> done);
    void compare(Card& second);
    // Whether two face-down cards still make a pair.
    bool pairLeft() const;
    int matchedSinceDeal_ = 0;
};

}  // namespace Game_38
