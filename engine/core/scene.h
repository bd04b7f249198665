#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Image;
class World;

// A loaded scene: its build number, name and root objects.
class Scene {
public:
    Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }

private:
    friend class World;
    friend class GameObject;
    int buildIndex_;
    std::string name_;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

// Builds a scene's objects; runs inside a build scope, so components are awoken only
// after the whole scene is laid out and configured.
using SceneBuilder = std::function<void(World&)>;

enum class Orientation { Portrait, Landscape };

// Paints a tile icon into a square, transparent image (any size).
using IconPainter = std::function<void(Image&)>;

// One row of the app's scene table: each toy and game exports its own rows, and nothing
// else repeats what a row says.
struct SceneInfo {
    int buildIndex = 0;
    std::string name;         // the scene's own name ("GamePlay_1", "Rubic", ...)
    std::string displayName;  // the friendly name shown on the hub's tile
    SceneBuilder build;
    Orientation orientation = Orientation::Portrait;
    // Whether the hub shows a tile for it (a game's inner scenes and test fixtures don't).
    bool showOnHub = true;
    // The tile's icon; the hub paints a lettered medallion when it is empty.
    IconPainter paintIcon = nullptr;
    // An inner scene names the tile scene it belongs to (favourites record that one).
    std::string hubEntry = {};
    // A toy whose rules never read the overlay's sound switch (an instrument).
    bool ignoresSoundSwitch = false;
};

// A template object: copies of it are built by `build` and named "<name>(Clone)".
struct Prefab {
    std::string name;
    std::function<void(GameObject&)> build;
};

}  // namespace engine
