#pragma once
// The player data facade the app calls: DataAPIController::Instance()->GetListFavorites().
// It lives with its DataBaseModel on an object that survives scene loads
// (ensurePlayerDataHost), and loads the data on its first frame, or on the first call
// that comes before it, so every reader finds it loaded.
#include <memory>

#include "base/design_pattern/scene_singleton.h"
#include "engine/core/ref.h"
#include "kit/data/data_base_model.h"

namespace engine {
class World;
}

class DataAPIController : public VelkKit::Base::DesignPattern::SceneSingleton<DataAPIController> {
public:
    engine::Ref<DataBaseModel> model;

    void InitData(const DataBaseModel::CallBack& callBack);
    // The live maps of the tree (not copies): changes made to them are seen by every
    // later call, and saved with the next write.
    std::shared_ptr<StringMap> GetListFavorites();
    std::shared_ptr<StringMap> GetListRecent();
    // The map passed in becomes the stored map; saved at once.
    void UpdateFavorite(std::shared_ptr<StringMap> dicsFavorites);
    void UpdateRecent(std::shared_ptr<StringMap> dicsRecents);
    int GetPotion();
    // Adds a signed delta; the sum is kept between 0 and the largest int.
    void UpdatePotion(int potion);
    std::shared_ptr<PlayerInfo> GetPlayerInfo();
    void UpdateInfo(std::shared_ptr<PlayerInfo> playerInfo);
    std::shared_ptr<PlayerInventory> GetPlayerInventory();

    void start() override;

private:
    // The model, loaded; null (with an error line) when the object has none.
    DataBaseModel* loaded();
};

// The object that carries the store and the facade, made once per process and kept
// across scene loads; later calls return the same one.
engine::GameObject* ensurePlayerDataHost(engine::World& world);
