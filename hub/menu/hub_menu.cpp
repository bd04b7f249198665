/*
 * Builds the menu's object tree: three scrolling panels each holding a tile for every listed game,
 * a header with the tabs, and the UIMain object that drives them. The order matters, as later
 * steps take references to earlier pieces and the header must lie over the panels. What happens
 * afterwards is left to the components attached here: a tile's click goes to UIMain, and the
 * favourite and recent views work on their own panels.
 */
#include "hub/menu/hub_menu.h"

#include "engine/art/palette.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text_view.h"
#include "engine/ui/ui_factory.h"
#include "kit/kit.h"
#include "hub/menu/base_view.h"
#include "hub/menu/button_ui.h"
#include "hub/menu/empty_list_hint.h"
#include "hub/menu/favorite_view.h"
#include "hub/menu/recent_view.h"
#include "hub/menu/tile_art.h"
#include "hub/menu/ui_main.h"

using namespace engine;

namespace {

// Reference layout (1080 x 1920): a 404-high header over two columns of 440 x 350 tiles.
constexpr float kTitleHeight = 210, kTabsTop = 230, kTabHeight = 130, kTabWidth = 300;

// The root is what a tab shows or hides; the content is the tall child inside it that scrolls and
// holds the tiles.
struct Panel {
    GameObject* root;
    RectTransform* content;
};

Panel addPanel(World& world, GameObject* canvas, const std::string& name) {
    ScrollRect* scroll = createScrollView(world, name, canvas);
    rectOf(scroll)->stretch();
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->decelerationRate = 0.1f;
    RectTransform* content = scroll->content.get();
    auto* grid = content->gameObject()->addComponent<GridLayoutGroup>();
    grid->cellSize = {kTileWidth, kTileHeight};
    grid->spacing = {80, kRowGap};
    // The row fills the reference width exactly: 60 + 440 + 80 + 440 + 60 = 1080. Changing the
    // tile width or the spacing means changing the side padding too.
    grid->padding = RectOffset{60, 60, kGridTop, kGridFoot};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->childAlignment = TextAnchor::UpperCenter;  // wide windows keep the two columns centred
    // A starting height for an empty list, 434 - 140 + 350 = 644; FavoriteView and the home
    // panel's fitter set their own later.
    content->setSizeWithCurrentAnchors(Axis::Vertical, hubContentHeight(0));
    return {scroll->gameObject(), content};
}

// The index only picks the tile's face. The caller passes the same one for all three panels, so a
// game looks alike on every tab.
void addTile(World& world, const SceneInfo& row, int index, RectTransform* content, bool active) {
    Button* tile = createButton(world, row.name, content->gameObject(), tileFaceSprite(index));
    ButtonUI* info = tile->gameObject()->addComponent<ButtonUI>();
    info->nameChange = row.name;
    info->numberScene = row.buildIndex;
    // The listener holds a Ref and tests it at the click, so it does not depend on a raw pointer
    // to the tile. The world is held as a plain pointer and must outlive the button.
    Ref<ButtonUI> ref = info->ref<ButtonUI>();
    World* w = &world;
    tile->onClick.addListener([ref, w] {
        kit::playTap(*w);
        // Looked up at the click because UIMain does not exist yet when the tiles are built.
        if (UIMain* main = UIMain::Instance(); main && ref) main->Func_Load_Scene(ref.get());
    });

    ImageView* icon = createImage(world, "Icon", tile->gameObject(), tileIconSprite(row));
    // The picture must not take the press meant for the button beneath it; the label is set the
    // same way.
    icon->raycastTarget = false;
    rectOf(icon)->place({0.5f, 0.5f}, {0, 6}, {250, 250});

    TextView* label = createText(world, "Label", tile->gameObject(), row.displayName, 50);
    label->alignment = TextAnchor::UpperCenter;
    label->color = palette::ink;
    label->raycastTarget = false;
    // Anchored to the tile's bottom edge with its pivot at the top, so the text hangs in the gap
    // between rows. Its width of 500 stays under the 520 from one column to the next, so
    // neighbouring labels do not overlap.
    rectOf(label)->place({0.5f, 0}, {0, -24}, {500, 120}, Vec2{0.5f, 1});
    tile->gameObject()->setActive(active);
}

// The line a tab shows while its list is empty; it sits under the header, behind the tiles.
void addEmptyHint(World& world, const Panel& panel, const std::string& message) {
    TextView* text = createText(world, "EmptyHint", panel.root, message, 42);
    text->alignment = TextAnchor::MiddleCenter;
    text->color = palette::inkMuted;
    text->raycastTarget = false;
    // Placed on the panel's root rather than in the content, where the grid would lay it out as
    // another tile.
    rectOf(text)->place({0.5f, 1}, {0, -560}, {1000, 200}, Vec2{0.5f, 1});
    auto* hint = text->gameObject()->addComponent<EmptyListHint>();
    hint->list = panel.content->ref<RectTransform>();
    hint->text = text->ref<TextView>();
}

BaseView* addTab(World& world, GameObject* bar, HubTab tab, const std::string& label, int slot, bool selected,
                 Button*& button) {
    button = createButton(world, label + "Tab", bar, tabBackgroundSprite(selected));
    // Slot 1 is the centre: slots 0, 1 and 2 land at -340, 0 and 340, leaving 40 between tabs.
    rectOf(button)->place({0.5f, 1}, {(slot - 1) * (kTabWidth + 40), -kTabsTop}, {kTabWidth, kTabHeight}, Vec2{0.5f, 1});
    BaseView* view = button->gameObject()->addComponent<BaseView>();
    view->_imageBtn = button->getComponent<ImageView>()->ref<ImageView>();
    // Both icons are handed to the view, while the one shown first follows the selected flag, as
    // do the background and the label's colour.
    view->_spriteOn = tabIconSprite(tab, true);
    view->_spriteOff = tabIconSprite(tab, false);

    ImageView* icon = createImage(world, "Icon", button->gameObject(), selected ? view->_spriteOn : view->_spriteOff);
    icon->raycastTarget = false;
    rectOf(icon)->place({0, 0.5f}, {54, 0}, {60, 60});
    view->_imageIcon = icon->ref<ImageView>();

    TextView* text = createText(world, "Label", button->gameObject(), label, 37);
    text->alignment = TextAnchor::MiddleLeft;
    text->color = selected ? BaseView::kSelectedInk : palette::ink;
    view->_label = text->ref<TextView>();
    text->raycastTarget = false;
    rectOf(text)->place({0, 0.5f}, {124, 0}, {172, 100}, Vec2{0, 0.5f});
    return view;
}

}  // namespace

void addHubMenu(World& world, GameObject* rateDialog) {
    Canvas* canvas = createCanvas(world, "HubCanvas", 0);
    GameObject* root = canvas->gameObject();
    ImageView* backdrop = createImage(world, "Backdrop", root, hubBackdropSprite());
    rectOf(backdrop)->stretch();

    // One complete set of tiles on each tab's panel.
    Panel home = addPanel(world, root, "HomePanel");
    Panel favorite = addPanel(world, root, "FavoritePanel");
    Panel recent = addPanel(world, root, "RecentPanel");
    int index = 0;
    for (const SceneInfo& row : world.sceneTable()) {
        // Skips the hub itself, which is build number 0, and games that ask not to be listed.
        // Skipped rows do not advance the index, so the faces follow on without gaps.
        if (row.buildIndex == 0 || !row.showOnHub) continue;
        addTile(world, row, index, home.content, true);
        addTile(world, row, index, favorite.content, true);
        addTile(world, row, index, recent.content, false);  // shown by RecentView
        ++index;
    }
    auto* fitter = home.content->gameObject()->addComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->setEnabled(false);  // switched on by UIMain 0.5 s after the start

    auto* favView = favorite.root->addComponent<FavoriteView>();
    // The same transform serves as both the parent of the tiles and the content to be resized.
    favView->transGame = favorite.content->ref<RectTransform>();
    favView->allContent = favorite.content->ref<RectTransform>();
    auto* recView = recent.root->addComponent<RecentView>();
    recView->transGame = recent.content->ref<RectTransform>();
    recView->allContent = recent.content->ref<RectTransform>();
    addEmptyHint(world, favorite, "Tap the heart in a game to keep it here.");
    addEmptyHint(world, recent, "The games you play will show up here.");
    // Only the home panel starts visible, which has to agree with the selected flags given to
    // addTab below.
    favorite.root->setActive(false);
    recent.root->setActive(false);

    // The header stays put over the scrolling tiles.
    ImageView* header = createImage(world, "Header", root, titleBarSprite());
    rectOf(header)->setAnchors({0, 1}, {1, 1});
    rectOf(header)->pivot = {0.5f, 1};
    // The anchors span the full width, so 0 adds nothing to it. The height is 230 + 130 + 24 =
    // 384, which leaves 50 above the first row of tiles at 434.
    rectOf(header)->sizeDelta = {0, kTabsTop + kTabHeight + 24};
    rectOf(header)->anchoredPosition = {};
    ImageView* shade = createImage(world, "Shade", header->gameObject(), headerShadowSprite());
    shade->raycastTarget = false;
    rectOf(shade)->setAnchors({0, 0}, {1, 0});
    // A top pivot on the header's lower edge makes the shade hang below it, from 384 to 414, still
    // clear of the unscrolled tiles.
    rectOf(shade)->pivot = {0.5f, 1};
    rectOf(shade)->sizeDelta = {0, 30};
    rectOf(shade)->anchoredPosition = {};
    TextView* title = createText(world, "Title", header->gameObject(), "Calmbox", 96);
    title->alignment = TextAnchor::MiddleCenter;
    title->color = palette::ink;
    title->raycastTarget = false;
    rectOf(title)->place({0.5f, 1}, {0, -20}, {900, kTitleHeight - 20}, Vec2{0.5f, 1});

    // Filled in by addTab through its last parameter, and needed again below for UIMain.
    Button *homeBtn = nullptr, *favBtn = nullptr, *recBtn = nullptr;
    BaseView* homeTab = addTab(world, header->gameObject(), HubTab::Home, "Home", 0, true, homeBtn);
    BaseView* favTab = addTab(world, header->gameObject(), HubTab::Favorite, "Favorite", 1, false, favBtn);
    BaseView* recTab = addTab(world, header->gameObject(), HubTab::Recent, "Recent", 2, false, recBtn);
    homeTab->panel = home.root->ref();
    favTab->panel = favorite.root->ref();
    recTab->panel = recent.root->ref();

    GameObject* controller = world.createObject("UIMain");
    UIMain* main = controller->addComponent<UIMain>();
    main->_sizeFilter = fitter->ref<ContentSizeFitter>();
    // The dialog may be null; UIMain then gets an empty reference.
    main->rateObj = rateDialog ? rateDialog->ref() : Ref<GameObject>();
    // The same two backgrounds addTab used, so a tab keeps its look when the selection moves.
    main->spriteActive = tabBackgroundSprite(true);
    main->spriteDeActive = tabBackgroundSprite(false);
    main->btn_Home = homeBtn->ref<Button>();
    main->btn_Favorit = favBtn->ref<Button>();
    main->btn_Recent = recBtn->ref<Button>();
}
