/*
 * Builds the mixer's scene and wires its controls to sound. For each channel the builder makes a
 * looping source and a row with a slider, stores both in the controller through a table of member
 * pointers, then hangs two listeners on the slider: one runs the controller's handler for that
 * channel, the other recolours the row's disc. The channel list, loops, icons and wiring table are
 * read with one shared index, so their orders have to agree. Source, slider and disc start from
 * the same start volume, since building the scene calls no handler.
 */
#include "toys/ambient-mixer/scene.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"
#include "toys/ambient-mixer/AmbientRelaxingController.h"
#include "toys/ambient-mixer/art.h"

namespace Game_16 {

using namespace engine;

namespace {

// Rows in the 1080 x 1920 reference layout, from the top.
constexpr float kTitleY = -250;
// A row's top is kFirstRowY less index times 196 + 22 = 218, so row 2 starts at -796. The seventh
// row starts at -1668 and ends at -1864, which leaves 56 of the 1920 layout below it; taller rows
// or an eighth one would not fit.
constexpr float kFirstRowY = -360;
constexpr float kRowHeight = 196;
constexpr float kRowGap = 22;

using Handler = void (AmbientRelaxingController::*)();
// Pointers to members, not to objects: each names a field or handler of the controller class and
// is applied to the one controller with ->* while the scene is built.
struct Wiring {
    Ref<Slider> AmbientRelaxingController::*slider;
    Ref<AudioSource> AmbientRelaxingController::*audio;
    Handler handler;
};
// Same order as art::channels(). Swapping two rows here would still compile, but a row's label and
// icon would then sit above another channel's handler; a row left out would compile too, with null
// member pointers in its place.
constexpr Wiring kWiring[art::kChannels] = {
    {&AmbientRelaxingController::slider_Sea, &AmbientRelaxingController::audio_Sea,
     &AmbientRelaxingController::OnValueChange_Sea},
    {&AmbientRelaxingController::slider_Rain, &AmbientRelaxingController::audio_Rain,
     &AmbientRelaxingController::OnValueChange_Rain},
    {&AmbientRelaxingController::slider_Fire, &AmbientRelaxingController::audio_Fire,
     &AmbientRelaxingController::OnValueChange_Fire},
    {&AmbientRelaxingController::slider_River, &AmbientRelaxingController::audio_River,
     &AmbientRelaxingController::OnValueChange_River},
    {&AmbientRelaxingController::slider_Bird, &AmbientRelaxingController::audio_Bird,
     &AmbientRelaxingController::OnValueChange_Bird},
    {&AmbientRelaxingController::slider_Star, &AmbientRelaxingController::audio_Star,
     &AmbientRelaxingController::OnValueChange_Star},
    {&AmbientRelaxingController::slider_Keyboard, &AmbientRelaxingController::audio_Keyboard,
     &AmbientRelaxingController::OnValueChange_Keyboard},
};

// A channel's disc in its own colour while it plays, greying as its slider goes down, so
// the mix can be read at a glance.
Color discColour(const art::Channel& channel, float volume) {
    // The weight runs from 0.3 to 1, so a muted channel keeps a hint of its colour: volume 0 gives
    // 0.3, volume 0.5 gives 0.65 and volume 1 the full colour.
    return Color::lerp(Color::hex(0x59607A), channel.color, 0.3f + 0.7f * mathf::clamp01(volume));
}

// Returns the slider with no listener attached; the caller adds them. Disc and slider have to stay
// direct children of the card, because the caller finds the disc by going up from the slider to
// its parent and asking for "Disc".
Slider* addRow(World& world, GameObject* parent, int index, const art::Looks& looks) {
    const art::Channel& channel = art::channels()[static_cast<size_t>(index)];
    const float top = kFirstRowY - static_cast<float>(index) * (kRowHeight + kRowGap);

    ImageView* card = createImage(world, std::string(channel.label), parent, looks.card);
    card->type = ImageView::Type::Sliced;
    RectTransform* row = rectOf(card);
    row->anchorMin = {0, 1};
    row->anchorMax = {1, 1};
    row->pivot = {0.5f, 1};
    row->anchoredPosition = {0, top};
    // The anchors span the parent's width, so -120 is what the card gives up: 1080 - 120 = 960
    // wide in the reference layout, with 60 free on either side. The height is absolute, as both
    // vertical anchors are at the top.
    row->sizeDelta = {-120, kRowHeight};

    ImageView* disc = createImage(world, "Disc", card->gameObject(), looks.handle);
    disc->color = discColour(channel, channel.startVolume);
    rectOf(disc)->place({0, 0.5f}, {80, 0}, {140, 140});
    ImageView* icon = createImage(world, "Icon", disc->gameObject(), looks.icons[static_cast<size_t>(index)]);
    rectOf(icon)->place({0.5f, 0.5f}, {0, 0}, {100, 100});

    TextView* label = createText(world, "Label", card->gameObject(), channel.label, 46);
    label->color = Color(1, 1, 1, 0.9f);
    label->alignment = TextAnchor::MiddleLeft;
    rectOf(label)->place({0, 1}, {275, -28}, {640, 60}, Vec2{0, 1});

    Slider* slider = createSlider(world, "Slider", card->gameObject(), 0, 1, channel.startVolume);
    RectTransform* sr = rectOf(slider);
    sr->anchorMin = {0, 0};
    sr->anchorMax = {1, 0};
    sr->pivot = {0.5f, 0};
    sr->anchoredPosition = {110, 40};
    // Again relative to the parent: 960 - 320 = 640 wide. Centred that would begin at 160, and the
    // shift of 110 moves it to 270, clear of the disc, which ends at 150.
    sr->sizeDelta = {-320, 70};
    // The track, its fill in the channel's colour, and a round knob.
    if (GameObject* background = slider->gameObject()->find("Background"))
        if (auto* image = background->getComponent<ImageView>()) {
            image->sprite = looks.track;
            image->type = ImageView::Type::Sliced;
            image->color = Color(1, 1, 1, 0.16f);
            rectOf(image)->stretch({0, 22}, {0, -22});
        }
    // The fill and the handle come from the slider's own references, while the background is
    // looked up by name. A part that is missing is skipped and the slider is still returned.
    if (RectTransform* fill = slider->fillRect.get())
        if (auto* image = fill->gameObject()->getComponent<ImageView>()) {
            image->sprite = looks.track;
            image->type = ImageView::Type::Sliced;
            image->color = channel.color;
            // The same insets as the track's, applied to the fill's parent, keep the coloured part
            // as thin as the track; the fill's own rectangle is left alone.
            if (RectTransform* area = rectOf(fill->gameObject()->parent())) area->stretch({0, 22}, {0, -22});
        }
    if (RectTransform* handle = slider->handleRect.get()) {
        if (auto* image = handle->gameObject()->getComponent<ImageView>()) image->sprite = looks.handle;
        handle->sizeDelta = {96, 26};
    }
    return slider;
}

}  // namespace

void buildAmbientMixerScene(World& world) {
    const art::Looks& looks = art::looks();
    const std::vector<ClipPtr>& loops = art::loops();

    // The backdrop's own fade over the whole window, so the bars beside the column continue it.
    Camera* camera = kit::addMainCamera(world, {0, 0, -10}, Color::hex(0x151B33));
    camera->clearFlags = ClearFlags::Gradient;
    camera->backgroundTop = Color::hex(0x2F3A66);
    // Canvas order -10 against the mixer's 5 keeps the sky behind the rows.
    Canvas* back = createCanvas(world, "Backdrop", -10);
    ImageView* backdrop = createImage(world, "Sky", back->gameObject(), looks.backdrop);
    rectOf(backdrop)->stretch();

    GameObject* controllerObject = world.createObject("AmbientRelaxingController");
    // Made before the rows, because the loop below writes into its fields and hands references to
    // it to the listeners.
    auto* controller = controllerObject->addComponent<AmbientRelaxingController>();

    Canvas* canvas = createCanvas(world, "Mixer", 5);
    TextView* title = createText(world, "Title", canvas->gameObject(), "Ambient Mixer", 64);
    title->color = Color(1, 1, 1, 0.92f);
    title->alignment = TextAnchor::MiddleCenter;
    rectOf(title)->place({0.5f, 1}, {0, kTitleY}, {900, 90});

    for (int i = 0; i < art::kChannels; ++i) {
        const Wiring& w = kWiring[i];
        const art::Channel& channel = art::channels()[static_cast<size_t>(i)];
        GameObject* sourceObject = world.createObject(std::string("Audio ") + channel.label, controllerObject);
        auto* source = sourceObject->addComponent<AudioSource>();
        source->clip = loops[static_cast<size_t>(i)];
        source->loop = true;
        source->volume = channel.startVolume;
        // All seven play from the start, whatever the overlay's sound switch says.
        source->playOnAwake = true;
        // Picks this channel's field: for i = 0 the line sets audio_Sea.
        controller->*w.audio = source->ref<AudioSource>();

        Slider* slider = addRow(world, canvas->gameObject(), i, looks);
        controller->*w.slider = slider->ref<Slider>();
        Ref<AmbientRelaxingController> target = controller->ref<AmbientRelaxingController>();
        const Handler handler = w.handler;
        // The new value is ignored here because the handler reads the slider through the
        // controller's field, filled just above. The listener holds a Ref and looks it up on each
        // call, so it does nothing once the controller is gone.
        slider->onValueChanged.addListener([target, handler](float) {
            if (AmbientRelaxingController* c = target.get()) (c->*handler)();
        });
        if (GameObject* discObject = slider->gameObject()->parent()->find("Disc"))
            if (auto* disc = discObject->getComponent<ImageView>()) {
                Ref<ImageView> seen = disc->ref<ImageView>();
                // The channel is captured by copy, so the listener does not lean on the loop's
                // reference; the disc is held by Ref for the same reason as the controller.
                slider->onValueChanged.addListener([seen, channel](float value) {
                    if (ImageView* d = seen.get()) d->color = discColour(channel, value);
                });
            }
    }

    kit::addOverlay(world);
}

SceneInfo entry() {
    SceneInfo e;
    e.buildIndex = 7;
    e.name = "Am thanh hoa tron";
    e.displayName = "Ambient Mixer";
    e.build = buildAmbientMixerScene;
    e.paintIcon = art::paintIcon;
    e.ignoresSoundSwitch = true;
    return e;
}

}  // namespace Game_16
