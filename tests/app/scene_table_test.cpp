// The scene table as the toys' entries make it: numbers and names unique, a tile for
// every row that asks for one, inner scenes that name a tile; a repeated number or name
// stops the start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/scene_table.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text_view.h"
#include "games/knife-throw/scene.h"
#include "kit/data/data_api_controller.h"
#include "kit/main_canvas.h"
#include "hub/hub_scene.h"
#include "hub/menu/tile_art.h"
#include "tests/support/harness.h"
#include "toys/bubble-wrap/scene.h"

namespace {

// The path is relative to the source root. A file that cannot be opened gives an empty string, so
// the caller's checks fail on missing text.
std::string readSource(const std::string& path) {
    std::ifstream in(std::string(CALMBOX_SOURCE_DIR) + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A row of the table in toys/README.md: | `folder` | `namespace` | number | scene name | tile |
struct ReadmeRow {
    std::string folder, space, name, tile;
    int buildIndex = -1;
};

// Picks the table rows out of the README by their first cell, splits them at the bars and trims
// the cells.
std::vector<ReadmeRow> readmeRows() {
    std::vector<ReadmeRow> rows;
    std::istringstream lines(readSource("toys/README.md"));
    for (std::string line; std::getline(lines, line);) {
        // rfind with position 0 tests for a prefix, so the heading, the separator and ordinary
        // prose are passed over.
        if (line.rfind("| `toys/", 0) != 0 && line.rfind("| `games/", 0) != 0) continue;
        std::vector<std::string> cells;
        // Dropping the leading bar avoids an empty first cell. The closing bar adds none, but a
        // character after it, even a space, would make a sixth.
        std::istringstream parts(line.substr(1));
        for (std::string cell; std::getline(parts, cell, '|');) {
            // Strips spaces and backquotes from both ends, so " `toys/x` " becomes "toys/x". A
            // cell holding nothing else gives npos, which substr would throw on, hence the test
            // below.
            const size_t from = cell.find_first_not_of(" `");
            const size_t to = cell.find_last_not_of(" `");
            cells.push_back(from == std::string::npos ? "" : cell.substr(from, to - from + 1));
        }
        // A malformed row is recorded as a failure and skipped, so the remaining rows are still
        // compared.
        if (cells.size() != 5) {
            ADD_FAILURE() << "a row of five cells: " << line;
            continue;
        }
        ReadmeRow r{cells[0], cells[1], cells[3], cells[4]};
        // Text that is not a number becomes 0, the hub's number, and is then compared with the
        // hub's row.
        r.buildIndex = std::atoi(cells[2].c_str());
        rows.push_back(r);
    }
    return rows;
}

// toys/README.md lists every toy and game row of the scene table as the table has it, and
// each folder's scene.h names the namespace the README gives, under the folder's name.
TEST(SceneTable, TheReadmeTableIsTheSceneTable) {
    // The comparison runs both ways: README rows are looked up in the table by build number, then
    // table rows and the folders on disk are looked up among those the README listed.
    std::map<int, engine::SceneInfo> table;
    for (const engine::SceneInfo& row : app::sceneTable()) table[row.buildIndex] = row;
    std::set<int> listed;
    std::set<std::string> folders;
    for (const ReadmeRow& r : readmeRows()) {
        SCOPED_TRACE(r.folder + " " + std::to_string(r.buildIndex));
        EXPECT_TRUE(listed.insert(r.buildIndex).second) << "listed twice";
        folders.insert(r.folder);
        auto row = table.find(r.buildIndex);
        // An ASSERT, since the lines below dereference row.
        ASSERT_NE(row, table.end()) << "no such build number in the scene table";
        EXPECT_EQ(row->second.name, r.name);
        if (row->second.showOnHub) {
            EXPECT_EQ(row->second.displayName, r.tile);
        } else {
            EXPECT_EQ("(inner scene of " + row->second.hubEntry + ")", r.tile);
        }
        // The folder's last part with dashes turned to underscores: "games/lane-dodger" gives
        // "lane_dodger".
        std::string alias = r.folder.substr(r.folder.find('/') + 1);
        for (char& c : alias)
            if (c == '-') c = '_';
        const std::string header = readSource(r.folder + "/scene.h");
        // The header may declare the alias for a differently named namespace, or open the
        // namespace directly when the two names agree. This is a plain text match, so spacing
        // counts.
        const bool named = header.find("namespace " + alias + " = " + r.space + ";") != std::string::npos ||
                           (alias == r.space && header.find("namespace " + alias + " {") != std::string::npos);
        EXPECT_TRUE(named) << r.folder << "/scene.h names namespace " << r.space << " as " << alias;
    }
    for (const auto& [number, row] : table) {
        // The hub and the fixture scene are exempt from being listed.
        if (number == hubEntry().buildIndex || row.name == "Fixture") continue;
        EXPECT_EQ(listed.count(number), 1u) << row.name << " (" << number << ") is not in toys/README.md";
    }
    // Looks at the direct subfolders, so a new toy folder without a README row fails here.
    for (const char* top : {"toys", "games"})
        for (const auto& dir : std::filesystem::directory_iterator(std::string(CALMBOX_SOURCE_DIR) + "/" + top))
            if (dir.is_directory()) {
                const std::string folder = std::string(top) + "/" + dir.path().filename().string();
                EXPECT_EQ(folders.count(folder), 1u) << folder << " is not in toys/README.md";
            }
}

TEST(SceneTable, NumbersAndNamesAreUniqueAndEveryTileHasANameAndAnIcon) {
    std::set<int> numbers;
    std::set<std::string> names;
    std::set<std::string> tiles;
    for (const engine::SceneInfo& row : app::sceneTable()) {
        EXPECT_TRUE(numbers.insert(row.buildIndex).second) << "build number " << row.buildIndex << " twice";
        EXPECT_TRUE(names.insert(row.name).second) << "scene name " << row.name << " twice";
        EXPECT_FALSE(row.name.empty()) << row.buildIndex;
        EXPECT_TRUE(row.build) << row.name;
        // The checks below concern tiles; rows without one are done.
        if (!row.showOnHub) continue;
        tiles.insert(row.name);
        EXPECT_FALSE(row.displayName.empty()) << row.name;
        EXPECT_TRUE(row.paintIcon) << row.name << " shows the lettered fallback";
    }
    EXPECT_EQ(numbers.count(0), 1u) << "the hub";
    // A second pass, because a row may name a tile that comes later in the table. Naming a row
    // that has no tile of its own fails as well.
    for (const engine::SceneInfo& row : app::sceneTable())
        if (!row.hubEntry.empty()) {
            EXPECT_EQ(tiles.count(row.hubEntry), 1u) << row.name << " names " << row.hubEntry;
        }
}

TEST(SceneTable, ARowWithoutAPainterGetsTheLetteredMedallion) {
    // paintIcon is left unset, which is what brings up the fallback.
    engine::SceneInfo row;
    row.buildIndex = 42;
    row.name = "Lettered";
    row.displayName = "Lettered";
    engine::Image icon = paintTileIcon(row, 96);
    // In a 96 pixel icon x 48 is the middle column, where the alpha must exceed 200 of 255; (1, 1)
    // lies just inside a corner.
    EXPECT_GT(icon.get(48, 20).a, 200) << "the medallion covers the middle";
    EXPECT_EQ(icon.get(1, 1).a, 0) << "and leaves the corners clear";
}

TEST(SceneTable, ATakenNumberOrNameIsRefusedWithAnError) {
    engine::setLogQuiet(true);
    // Cleared before the setup, so the count of 2 below also requires that building the real table
    // logs no error.
    engine::resetLogCounts();
    engine::World world;
    app::setUpWorld(world);
    EXPECT_TRUE(world.tableError().empty());
    const size_t rows = world.sceneTable().size();

    // Each copy clashes in one respect: this one keeps the number under a new name, the next keeps
    // the name under 77, a number that must be free.
    engine::SceneInfo sameNumber = Game_11::entry();
    sameNumber.name = "Another";
    EXPECT_FALSE(world.addScene(sameNumber));
    engine::SceneInfo sameName = Game_11::entry();
    sameName.buildIndex = 77;
    EXPECT_FALSE(world.addScene(sameName));

    // Neither refusal may add a row or replace the one already there.
    EXPECT_EQ(world.sceneTable().size(), rows);
    EXPECT_EQ(world.sceneInfo(Game_11::entry().buildIndex)->name, Game_11::entry().name) << "the first row stays";
    EXPECT_EQ(world.sceneInfo(77), nullptr);
    EXPECT_NE(world.tableError().find("build number 2"), std::string::npos) << world.tableError();
    EXPECT_EQ(engine::logCounts().errors, 2);
    engine::setLogQuiet(false);
}

TEST(SceneTable, ADuplicateRowStopsTheStart) {
    engine::setLogQuiet(true);
    harness::Options o;
    o.setup = [](engine::World& w) {
        app::setUpWorld(w);
        // The result is ignored here, so the refusal has to show up as a failed boot.
        w.addScene(Game_11::entry());
    };
    harness::Harness h(o);
    EXPECT_FALSE(h.booted());
    // Logging is turned back on for the tests that follow.
    engine::setLogQuiet(false);
}

// The heart pressed in the knife game's play scene favours the Knife Throw tile, which
// the Favorite tab then shows.
TEST(SceneTable, AFavouriteFromAnInnerSceneIsItsTilesGame) {
    harness::Harness h;
    ASSERT_TRUE(h.booted());
    ASSERT_TRUE(h.load(Knife::playEntry().buildIndex));
    h.wait(0.5f);  // the fade in
    ASSERT_TRUE(h.tapOn("MainCanvas/Bar/FavoriteBtn"));
    // Comparing the whole key list also shows that the play scene's own name was not stored beside
    // the tile's.
    EXPECT_EQ(DataAPIController::Instance()->GetListFavorites()->keys(), std::vector<std::string>{Knife::kHomeSceneName});
    ASSERT_NE(MainCanvas::Instance(), nullptr);
    EXPECT_EQ(MainCanvas::Instance()->m_ImageFavorite->sprite, MainCanvas::Instance()->m_sprite_Favorite);

    // Going to the hub checks that the favourite outlasts the scene it was set in.
    ASSERT_TRUE(h.load(0));
    h.wait(4.2f);  // the splash
    ASSERT_TRUE(h.tapOn("HubCanvas/Header/FavoriteTab"));
    // Tiles in the panel are found by scene name, the same string the favourites map uses as its
    // key.
    engine::GameObject* tile = h.find(std::string("HubCanvas/FavoritePanel/Viewport/Content/") + Knife::kHomeSceneName);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->activeSelf());
    engine::GameObject* hint = h.find("HubCanvas/FavoritePanel/EmptyHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->getComponent<engine::TextView>()->enabled()) << "the tab does not say it is empty";
}

}  // namespace
