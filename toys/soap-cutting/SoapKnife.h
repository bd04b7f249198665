#pragma once
// The knife over the soap: a finger dragged down over the scene pushes the blade down
// through the bar at the next cut line; at the bottom the row comes away in cubes with a
// soft crunch, and the knife lifts and steps on to the following line. When the last row
// is off, a fresh bar slides in.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/schedule/routine.h"

namespace engine {
class ParticleSystem;
class MeshRenderer;
}  // namespace engine

namespace Game_44 {

class Soap;

class SoapKnife : public engine::Component {
public:
    engine::Ref<Soap> soap;
    float firstCutX = 0;    // the line between the first row and the second
    float rowWidth = 0.3f;  // and between each further pair
    float liftY = 1.0f;     // the edge's height when the knife is up
    float bottomY = 0.0f;   // and when it is through the bar, on the table
    // The share of the screen's height a finger drags down to take the blade all the way.
    float dragForFullCut = 0.2f;
    float refillDelay = 1.5f;
    engine::Vec3 barHome;              // where the bar lies while being cut
    engine::Vec3 barEntry;             // where a fresh bar slides in from
    std::vector<engine::ClipPtr> crunchClips;
    engine::ClipPtr touchClip;         // the blade meeting the soap's top
    engine::Ref<engine::ParticleSystem> crumbs;
    // One look per bar, in turn: each fresh bar takes the next.
    std::vector<engine::Color> barColors;
    std::vector<engine::Ref<engine::MeshRenderer>> pieceRenderers;

    int nextRow = 0;      // the row the blade is over
    float depth = 0;      // 0 up, 1 through
    bool stepping = false;  // lifting to the next line, or a fresh bar coming
    int cuts = 0;           // for the dump: rows cut off since the start
    int bars = 0;           // fresh bars brought in

    void awake() override;
    void update() override;
    // The row comes away: its pieces are armed, let go and pushed off.
    void CutRow();
    int rowCount() const;
    void dumpFields(nlohmann::json& fields) const override;

private:
    engine::Routine refill();
    void placeKnife();
    struct Rest {
        engine::Vec3 position;
        engine::Quat rotation;
    };
    std::vector<std::vector<Rest>> rests_;  // each row's pieces' local poses
    float baselineY_ = 0;                   // the finger's screen height that means depth 0
    float baselineDepth_ = 0;
    bool held_ = false;
};

}  // namespace Game_44
