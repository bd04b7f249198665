/*
 * Puts a bar of buttons over a game scene and carries out their presses. addMainCanvas builds the
 * objects, gives the overlay its sprites and icon references, and ties the buttons to the
 * handlers. The sound and vibration flags are loaded from the preferences in start and written
 * back on a press. The favourite lives in a map shared with DataAPIController, and the heart's
 * sprite must mirror it, because FavoriteBtn decides from the sprite.
 */
#include "kit/main_canvas.h"

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/services/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "kit/art/kit_sprites.h"
#include "kit/data/data_api_controller.h"
#include "kit/sound_base.h"

namespace {

// Without a controller the caller gets a new empty map, so onEnable can query it without a null
// check.
std::shared_ptr<StringMap> favouritesNow() {
    DataAPIController* api = DataAPIController::Instance();
    return api ? api->GetListFavorites() : std::make_shared<StringMap>();
}

}  // namespace

// An inner scene answers with its hubEntry, so a heart pressed there marks the tile's game; other
// scenes answer with their own name. The static empty string outlives the call, which the returned
// reference needs when no scene is active.
const std::string& MainCanvas::sceneName() const {
    static const std::string none;
    engine::Scene* scene = world().activeScene();
    if (!scene) return none;
    const engine::SceneInfo* info = world().sceneInfo(scene->buildIndex());
    return info && !info->hubEntry.empty() ? info->hubEntry : scene->name();
}

void MainCanvas::show(const engine::Ref<engine::ImageView>& image, const engine::SpritePtr& sprite) {
    if (engine::ImageView* img = image.get()) img->sprite = sprite;
}

// The heart is built empty; this matches it to the map on enabling, before FavoriteBtn relies on
// it.
void MainCanvas::onEnable() {
    dicFavorite = favouritesNow();
    show(m_ImageFavorite, dicFavorite->contains(sceneName()) ? m_sprite_Favorite : m_sprite_NoneFavorite);
}

void MainCanvas::start() {
    dicFavorite = favouritesNow();
    engine::Preferences& prefs = engine::preferences();
    // A key not yet stored reads as 1, so both switches begin on; a stored value other than 1
    // means off.
    isVibration = prefs.getInt(Key_Vibration, 1) == 1;
    isSound = prefs.getInt(Key_Sound, 1) == 1;
    show(m_ImageSound, isSound ? m_Sprite_SoundOn : m_Sprite_SoundOff);
    show(m_ImageVibration, isVibration ? m_Sprite_VibrationOn : m_Sprite_VibrationOff);
}

void MainCanvas::update() {
    if (backKeyGoesHome && world().system<engine::Input>().backPressed()) HomeBtn();
}

// Build index 0 is the hub.
void MainCanvas::HomeBtn() { world().loadScene(0); }

void MainCanvas::FavoriteBtn() {
    engine::ImageView* image = m_ImageFavorite.get();
    if (!image || !dicFavorite) return;
    // The comparison works because onEnable and both branches below assign these same two sprite
    // members.
    if (image->sprite == m_sprite_Favorite) {
        dicFavorite->erase(sceneName());
        image->sprite = m_sprite_NoneFavorite;
    } else {
        dicFavorite->set(sceneName(), sceneName());
        image->sprite = m_sprite_Favorite;
    }
    // Comes after the edit, so the controller is handed the map as it now stands.
    if (DataAPIController* api = DataAPIController::Instance()) api->UpdateFavorite(dicFavorite);
}

// SoundBase reads isSound at each effect, so a press counts from the next one; this code does not
// stop a clip already playing.
void MainCanvas::SoundBtn() {
    isSound = !isSound;
    show(m_ImageSound, isSound ? m_Sprite_SoundOn : m_Sprite_SoundOff);
    engine::preferences().setInt(Key_Sound, isSound ? 1 : 0);
}

void MainCanvas::VibrationBtn() {
    isVibration = !isVibration;
    show(m_ImageVibration, isVibration ? m_Sprite_VibrationOn : m_Sprite_VibrationOff);
    // Stored as 1 or 0 to suit the == 1 test in start.
    engine::preferences().setInt(Key_Vibration, isVibration ? 1 : 0);
}

void MainCanvas::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["isSound"] = isSound;
    fields["isVibration"] = isVibration;
    const engine::ImageView* fav = m_ImageFavorite.get();
    // Without the middle test, an icon with no sprite would equal an unset m_sprite_Favorite and
    // be reported as a favourite.
    fields["isFavorite"] = fav && fav->sprite && fav->sprite == m_sprite_Favorite;
}

namespace {

constexpr float kButtonSize = 120;
constexpr float kIconSize = 80;
// Distance between neighbouring positions: 140 less the 120 width leaves a gap of 20.
constexpr float kButtonStep = 140;

// A round button with an icon on it; returns the icon, whose picture the overlay swaps.
engine::ImageView* iconButton(engine::World& world, const char* name, engine::GameObject* bar, float x, float anchorX,
                              HubIcon icon, std::function<void(MainCanvas&)> press, engine::Ref<MainCanvas> owner) {
    engine::Button* button = engine::createButton(world, name, bar, roundButtonSprite());
    engine::rectOf(button)->place({anchorX, 0.5f}, {x, 0}, {kButtonSize, kButtonSize});
    engine::ImageView* image = engine::createImage(world, "Icon", button->gameObject(), hubIconSprite(icon));
    // The icon lies over the button, so it must let touches through to it.
    image->raycastTarget = false;
    engine::rectOf(image)->sizeDelta = {kIconSize, kIconSize};
    // The listener holds a Ref and looks it up at the press, so a press after the overlay is gone
    // does nothing.
    button->onClick.addListener([owner, press] {
        if (MainCanvas* c = owner.get()) press(*c);
    });
    return image;
}

}  // namespace

MainCanvas* addMainCanvas(engine::World& world) {
    // Done before the overlay component exists, so that favouritesNow can find a controller.
    ensurePlayerDataHost(world);
    addSoundBase(world);

    engine::Canvas* canvas = engine::createCanvas(world, "MainCanvas", 500);
    auto* overlay = canvas->gameObject()->addComponent<MainCanvas>();
    overlay->m_sprite_Favorite = hubIconSprite(HubIcon::HeartFilled);
    overlay->m_sprite_NoneFavorite = hubIconSprite(HubIcon::HeartEmpty);
    overlay->m_Sprite_SoundOn = hubIconSprite(HubIcon::SoundOn);
    overlay->m_Sprite_SoundOff = hubIconSprite(HubIcon::SoundOff);
    overlay->m_Sprite_VibrationOn = hubIconSprite(HubIcon::VibrationOn);
    overlay->m_Sprite_VibrationOff = hubIconSprite(HubIcon::VibrationOff);

    // A card across the top, inset from the edges; it takes the touches that land on it.
    engine::ImageView* bar = engine::createImage(world, "Bar", canvas->gameObject(), barSprite());
    bar->type = engine::ImageView::Type::Sliced;
    bar->color = engine::Color(1, 1, 1, 0.94f);
    engine::RectTransform* barRect = engine::rectOf(bar);
    // Anchored to both top corners, the bar takes its width from the parent: -24 leaves 1056 of
    // 1080. With the pivot on the top edge, the bar spans 8 to 158 from the top, which is
    // kBarBottom.
    barRect->setAnchors({0, 1}, {1, 1});
    barRect->pivot = {0.5f, 1};
    barRect->sizeDelta = {-24, MainCanvas::kBarHeight};
    barRect->anchoredPosition = {0, -MainCanvas::kBarTop};

    engine::Ref<MainCanvas> owner = overlay->ref<MainCanvas>();
    engine::GameObject* b = bar->gameObject();
    iconButton(world, "HomeBtn", b, 90, 0, HubIcon::Home, [](MainCanvas& c) { c.HomeBtn(); }, owner);
    // The three switches are placed from the right edge, at -370, -230 and -90.
    overlay->m_ImageFavorite =
        iconButton(world, "FavoriteBtn", b, -90 - 2 * kButtonStep, 1, HubIcon::HeartEmpty,
                   [](MainCanvas& c) { c.FavoriteBtn(); }, owner)
            ->ref<engine::ImageView>();
    // The pictures given here and below are provisional; start replaces them according to the
    // preferences.
    overlay->m_ImageSound = iconButton(world, "SoundBtn", b, -90 - kButtonStep, 1, HubIcon::SoundOn,
                                       [](MainCanvas& c) { c.SoundBtn(); }, owner)
                                ->ref<engine::ImageView>();
    overlay->m_ImageVibration = iconButton(world, "VibrationBtn", b, -90, 1, HubIcon::VibrationOn,
                                           [](MainCanvas& c) { c.VibrationBtn(); }, owner)
                                    ->ref<engine::ImageView>();
    return overlay;
}
