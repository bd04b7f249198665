#pragma once
// The lawn: while a finger is held on it, the mower glides towards the point under the
// finger with its engine running; when the last clump is cut, the whole lawn grows back
// one second later.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
class Camera;
class GameObject;
}  // namespace engine

namespace Game_14 {

class Grass;

class GrassController : public engine::Component {
public:
    static GrassController* Instance() { return instance_.get(); }

    float _speed = 2.0f;
    uint32_t _layerCheck = 0;
    float _rangeCheck = 20.0f;
    engine::Ref<engine::AudioSource> _audio;
    engine::Ref<engine::GameObject> _glassCutterTransform;
    engine::Ref<engine::Camera> _mainCamera;
    std::vector<engine::Ref<Grass>> _glasses;
    int numberTotal = 0;

    int regrown = 0;  // for the dump: lawns grown back

    int NumberTotal() const { return numberTotal; }
    void setNumberTotal(int value);
    void OnReset();

    void awake() override;
    void start() override { OnReset(); }
    void update() override;
    void onDestroy() override;
    void dumpFields(nlohmann::json& fields) const override;

private:
    static inline engine::Ref<GrassController> instance_;
    bool firstLawn_ = true;
};

}  // namespace Game_14
