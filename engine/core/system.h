#pragma once
// A world-wide service with hooks in the frame (physics worlds, tweens, audio, UI,
// rendering). Systems are created on first use by World::system<T>() and run in
// increasing `order()`.
namespace engine {

class Scene;
struct SceneInfo;
class GameObject;

class System {
public:
    virtual ~System() = default;
    virtual int order() const { return 0; }
    // After input is read, before anything else of the frame.
    virtual void beginFrame() {}
    // Once per fixed step, after every component's fixedUpdate.
    virtual void fixedStep(float /*dt*/) {}
    // After every update, routine and delayed call, before lateUpdate (animation states
    // run here, so late updates see this frame's poses).
    virtual void animate() {}
    // After lateUpdate (tweens run here).
    virtual void lateFrame() {}
    // Draws the frame (render systems only).
    virtual void render() {}
    // After destroys and scene loads took effect.
    virtual void endFrame() {}
    // The loaded scenes are about to be torn down for a scene load.
    virtual void sceneUnloading() {}
    // A scene from the table is about to be built (the screen may turn for it here, so
    // its objects see the final size).
    virtual void sceneLoading(const SceneInfo& /*info*/) {}
    virtual void sceneLoaded(Scene& /*scene*/) {}
    // Something of this system changes on the next frame with no input (a running tween,
    // an awake body, a playing animation), so the app keeps its frame pace.
    virtual bool inMotion() const { return false; }
};

}  // namespace engine
