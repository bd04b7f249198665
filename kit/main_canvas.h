#pragma once
// The in-game overlay: a slim bar at the top of every game scene with the home button,
// the favourite toggle of the current game, and the sound and vibration switches that
// the toys obey:
//   if (MainCanvas::Instance()->isSound) ...play...
//   if (MainCanvas::Instance()->isVibration) input.vibrate();
// Toys reach it through kit/kit.h (kit::addOverlay, kit::soundOn, kit::playEffect).
// The favourite it toggles is the hub tile's game: an inner scene (a game's play scene)
// counts as the entry it names.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "base/design_pattern/scene_singleton.h"
#include "engine/core/ref.h"
#include "engine/render/texture.h"
#include "kit/data/string_map.h"

namespace engine {
class ImageView;
class World;
}  // namespace engine

class MainCanvas : public VelkKit::Base::DesignPattern::SceneSingleton<MainCanvas> {
public:
    static constexpr const char* Key_Sound = "Key_Sound";
    static constexpr const char* Key_Vibration = "Key_Vibration";
    // The bar's bottom edge, in the 1080x1920 reference layout, measured from the top.
    static constexpr float kBarTop = 8;
    static constexpr float kBarHeight = 150;
    static constexpr float kBarBottom = kBarTop + kBarHeight;

    // Read from the preferences on the overlay's first frame (false until then).
    bool isSound = false;
    bool isVibration = false;
    // The back key (Escape) returns to the hub, as desktop players expect; a scene whose
    // rules give the key a use of their own (the knife game's press-twice-to-quit) clears it.
    bool backKeyGoesHome = true;
    // The live favourites map of the player data.
    std::shared_ptr<StringMap> dicFavorite;

    // The sound and vibration images may be absent.
    engine::Ref<engine::ImageView> m_ImageFavorite, m_ImageSound, m_ImageVibration;
    engine::SpritePtr m_sprite_Favorite, m_sprite_NoneFavorite;
    engine::SpritePtr m_Sprite_SoundOn, m_Sprite_SoundOff;
    engine::SpritePtr m_Sprite_VibrationOn, m_Sprite_VibrationOff;

    void onEnable() override;
    void start() override;
    void update() override;

    void HomeBtn();
    // The favourite icon's current look is the state: filled removes, empty adds.
    void FavoriteBtn();
    void SoundBtn();
    void VibrationBtn();

    void dumpFields(nlohmann::json& fields) const override;

private:
    // The name the favourites map keys this game by: the tile scene's.
    const std::string& sceneName() const;
    static void show(const engine::Ref<engine::ImageView>& image, const engine::SpritePtr& sprite);
};

// Builds the overlay bar (and the scene's SoundBase) in the scene being built; makes
// sure the player data is there for it.
MainCanvas* addMainCanvas(engine::World& world);
