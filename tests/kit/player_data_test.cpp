/*
 * Checks how the player record is loaded, changed, saved and recovered, by playing whole launches
 * of a small two-scene app. A DataDir stands for the disk and outlives the runs; each Harness
 * built on it is one launch, and its destruction is the quit. A test therefore ends the harness's
 * block before it reads dir.prefs() or starts a second launch on the same directory. During a run
 * the record is read through api() and its stored text through engine::preferences(). One test
 * calls the parser directly, with no launch at all.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/services/preferences.h"
#include "kit/data/data_api_controller.h"
#include "kit/data/data_path.h"
#include "kit/data/data_trigger.h"
#include "tests/support/hub_fixture.h"
#include "tests/support/harness.h"

using hubtest::DataDir;
using hubtest::kDefaultText;

namespace {

// Scene 0 carries only the data host; scene 1 is an empty game.
void dataScenes(engine::World& w) {
    w.addScene({0, "Home", "Home", [](engine::World& world) { ensurePlayerDataHost(world); }});
    w.addScene({1, "Game", "Game", [](engine::World&) {}});
}

// Passing the same DataDir to two harnesses in turn makes the second one a relaunch: the stored
// preferences in that directory are what carries over.
harness::Options launchIn(const DataDir& dir) {
    harness::Options o;
    o.setup = dataScenes;
    o.dataDir = dir.path;
    return o;
}

// Dereferences the instance without a check, so call it only while a harness is running and scene
// 0 has created the data host.
DataAPIController& api() { return *DataAPIController::Instance(); }

// Each key is stored as its own value. The order of the argument is kept, and tests compare it
// later through keys(), so list the names in the order expected back.
std::shared_ptr<StringMap> mapOf(const std::vector<std::string>& keys) {
    auto m = std::make_shared<StringMap>();
    for (const auto& k : keys) m->set(k, k);
    return m;
}

}  // namespace

TEST(PlayerData, FirstLaunchStoresTheDefaultTextByteForByte) {
    DataDir dir;
    {
        harness::Harness h(launchIn(dir));
        ASSERT_TRUE(h.booted());
        h.step();
        // Compares the text held by the running app; the same text on disk is checked once the
        // block has closed and the run is over.
        EXPECT_EQ(engine::preferences().getString(DataPath::DataKey), kDefaultText);
    }
    // Written to disk by the end of the run.
    EXPECT_EQ(dir.prefs()["DataPlayer"], kDefaultText);
}

// The stored text has extra spaces and lacks several members, so any save during the run would
// change it and show up in the comparisons. The final text shows the gaps filled: vibrate false,
// both volumes 0.0 and an empty dicFavorites.
TEST(PlayerData, RelaunchLoadsWithoutRewritingUntilQuit) {
    DataDir dir;
    // Valid, but not in the compact form a save would write.
    const std::string spaced = R"({ "info": {"touch": false}, "inventory": {"potion": 4, "dicRecents": {"B": "B", "A": "A"}} })";
    dir.writePrefs({{"DataPlayer", spaced}});
    {
        harness::Harness h(launchIn(dir));
        h.step(5);
        EXPECT_EQ(engine::preferences().getString(DataPath::DataKey), spaced);
        EXPECT_EQ(api().GetPotion(), 4);
        // B before A is the written order; a sorted map would give A first.
        EXPECT_EQ(api().GetListRecent()->keys(), (std::vector<std::string>{"B", "A"}));
        h.load(1);  // the host survives a scene change without writing either
        h.step(2);
        EXPECT_EQ(engine::preferences().getString(DataPath::DataKey), spaced);
    }
    // Quitting writes the tree once more, in the stored form.
    EXPECT_EQ(dir.prefs()["DataPlayer"],
              R"({"info":{"touch":false,"vibrate":false,"soundnumber":0.0,"musicnumber":0.0},)"
              R"("inventory":{"potion":4,"dicFavorites":{},"dicRecents":{"B":"B","A":"A"}}})");
}

// A missing info stays null, while a missing potion reads as 0 and missing recents as an empty
// map. Callers of GetPlayerInfo must therefore expect null, though the list getters still give a
// usable map here.
TEST(PlayerData, MissingMembersLoadAsTheConstructorValues) {
    DataDir dir;
    dir.writePrefs({{"DataPlayer", R"({"inventory":{"dicFavorites":{"X":"X"}}})"}});
    harness::Harness h(launchIn(dir));
    h.step();
    EXPECT_EQ(api().GetPlayerInfo(), nullptr);
    EXPECT_EQ(api().GetPotion(), 0);
    EXPECT_TRUE(api().GetListRecent()->empty());
    EXPECT_EQ(api().GetListFavorites()->keys(), std::vector<std::string>{"X"});
}

TEST(PlayerData, RecordWithoutAnInventoryStillKeepsFavouritesAndRecents) {
    const std::vector<std::string> stored = {
        R"({"info":{"touch":true,"vibrate":true,"soundnumber":1.0,"musicnumber":1.0},"inventory":null})",
        R"({"info":{"touch":true,"vibrate":true,"soundnumber":1.0,"musicnumber":1.0}})",
    };
    // Both an explicit null and an absent inventory must end with a real inventory object,
    // otherwise the two updates below would have nowhere to store their maps.
    for (const std::string& text : stored) {
        SCOPED_TRACE(text);
        DataDir dir;
        dir.writePrefs({{"DataPlayer", text}});
        hubtest::LogCapture log;
        {
            harness::Harness h(launchIn(dir));
            h.step();
            ASSERT_NE(api().GetPlayerInventory(), nullptr);
            EXPECT_TRUE(api().GetListFavorites()->empty());
            api().UpdateFavorite(mapOf({"Piano"}));
            api().UpdateRecent(mapOf({"Slime", "Piano"}));
        }
        EXPECT_EQ(log.count(engine::LogLevel::Warning), 0) << "a record without an inventory is not damaged";
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
        EXPECT_FALSE(dir.prefs().contains("DataPlayer.damaged"));
        // A second launch on the same directory: the lists now come from what the first run saved,
        // not from its memory.
        harness::Harness h(launchIn(dir));
        h.step();
        EXPECT_EQ(api().GetListFavorites()->keys(), std::vector<std::string>{"Piano"});
        EXPECT_EQ(api().GetListRecent()->keys(), (std::vector<std::string>{"Slime", "Piano"}));
    }
}

// The two volumes differ, so a swap of the members would be seen. Both 0.25 and 0.75 are exact in
// binary, which lets the test compare them with plain equality and as text.
TEST(PlayerData, SoundAndMusicVolumesSurviveASaveAndALoadEachInItsOwnMember) {
    DataDir dir;
    {
        harness::Harness h(launchIn(dir));
        h.step();
        // Works on a copy, because the getter returns the shared object; setting the volumes on
        // that would alter the live tree before UpdateInfo is called.
        auto info = std::make_shared<PlayerInfo>(*api().GetPlayerInfo());
        info->soundnumber = 0.25;
        info->musicnumber = 0.75;
        api().UpdateInfo(info);
    }
    EXPECT_NE(dir.prefs()["DataPlayer"].get<std::string>().find(R"("soundnumber":0.25,"musicnumber":0.75)"),
              std::string::npos);
    harness::Harness h(launchIn(dir));
    h.step();
    std::shared_ptr<PlayerInfo> info = api().GetPlayerInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->soundnumber, 0.25);
    EXPECT_EQ(info->musicnumber, 0.75);
}

TEST(PlayerData, DamagedTextIsKeptAsideAndTheDefaultsAreUsed) {
    const std::vector<std::string> damaged = {
        "{\"info\":",                                    // cut short
        "[1,2,3]",                                       // not an object
        "null",
        R"({"info":{"touch":"yes"}})",                   // a member of another type
        R"({"inventory":{"potion":2.5}})",
        R"({"inventory":{"dicRecents":{"A":1}}})",
        R"({"inventory":[]})",
    };
    // Each text needs its own directory and log capture, so that the count of one warning and the
    // set-aside text belong to this case alone.
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        DataDir dir;
        dir.writePrefs({{"DataPlayer", text}});
        hubtest::LogCapture log;
        {
            harness::Harness h(launchIn(dir));
            h.step();
            // The defaults have replaced the damaged text already during the run, not just at
            // quit.
            EXPECT_EQ(engine::preferences().getString(DataPath::DataKey), kDefaultText);
            EXPECT_TRUE(api().GetListFavorites()->empty());
        }
        EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
        nlohmann::json prefs = dir.prefs();
        EXPECT_EQ(prefs["DataPlayer"], kDefaultText);
        EXPECT_EQ(prefs["DataPlayer.damaged"], text);
    }
}

// A potion beyond an int is held at its end (never wrapped, never an undefined cast), and
// the text as it was stored is kept beside the data with one log line.
TEST(PlayerData, PotionBeyondAnIntSaturatesAndTheStoredTextIsKept) {
    // The rows cross different limits: 18446744073709551615 is the largest unsigned 64-bit value,
    // 1e300 and -1e19 lie outside signed 64 bits, and 99999999999 fits 64 bits but not an int. The
    // last row is exactly INT_MAX, the largest value that needs no narrowing.
    const struct {
        std::string potion;
        int expected;
    } cases[] = {
        {"99999999999", INT_MAX},         {"18446744073709551615", INT_MAX}, {"1e300", INT_MAX},
        {"-1e19", INT_MIN},               {"-99999999999", INT_MIN},         {"2147483647", INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.potion);
        // The number is pasted in without quotes, so the parser meets it as spelled, exponent
        // included.
        const std::string text = R"({"inventory":{"potion":)" + c.potion + "}}";
        DataDir dir;
        dir.writePrefs({{"DataPlayer", text}});
        hubtest::LogCapture log;
        {
            harness::Harness h(launchIn(dir));
            h.step();
            EXPECT_EQ(api().GetPotion(), c.expected);
        }
        // INT_MAX comes back in four rows, but only the one that stored it exactly lost nothing,
        // so it alone expects no warning and no kept original.
        const bool narrowed = c.potion != "2147483647";
        EXPECT_EQ(log.count(engine::LogLevel::Warning), narrowed ? 1 : 0);
        nlohmann::json prefs = dir.prefs();
        if (narrowed)
            EXPECT_EQ(prefs["DataPlayer.original"], text);
        else
            EXPECT_FALSE(prefs.contains("DataPlayer.original"));
    }
}

// A stored value that is not a text is kept aside as it was, not as an empty text.
TEST(PlayerData, AValueOfAnotherTypeIsKeptAsideAsItWas) {
    // The null here is a JSON null as the preference's value, unlike the damaged text "null"
    // tested above, which is a string.
    for (const nlohmann::json& stored : {nlohmann::json(5), nlohmann::json({{"info", 1}}), nlohmann::json(nullptr)}) {
        SCOPED_TRACE(stored.dump());
        DataDir dir;
        dir.writePrefs({{"DataPlayer", stored}});
        hubtest::LogCapture log;
        {
            harness::Harness h(launchIn(dir));
            h.step();
            EXPECT_TRUE(api().GetListFavorites()->empty());
        }
        EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
        nlohmann::json prefs = dir.prefs();
        EXPECT_EQ(prefs["DataPlayer"], kDefaultText);
        // Compares JSON values, so the kept copy must match in type too: the number 5, not the
        // text "5".
        EXPECT_EQ(prefs["DataPlayer.damaged"], stored);
    }
}

TEST(PlayerData, UpdatePotionClampsAtZero) {
    DataDir dir;
    harness::Harness h(launchIn(dir));
    h.step();
    // 3 - 5 would be -2 and is held at 0. The later +2 gives 2, which shows that the missing 2 is
    // not remembered as a debt.
    api().UpdatePotion(3);
    api().UpdatePotion(-5);
    EXPECT_EQ(api().GetPotion(), 0);
    api().UpdatePotion(2);
    EXPECT_EQ(api().GetPotion(), 2);
    // A huge delta stops at the largest int instead of wrapping negative.
    api().UpdatePotion(INT_MAX);
    EXPECT_EQ(api().GetPotion(), INT_MAX);
    // The capped value is in the stored text while the app still runs, so the update itself saved
    // it.
    EXPECT_NE(engine::preferences().getString(DataPath::DataKey).find("\"potion\":2147483647"), std::string::npos);
}

TEST(PlayerData, RecentsKeepTheirOrderThroughASaveAndALoad) {
    DataDir dir;
    // The names run in descending order, so a load through a sorted map would return them reversed
    // and fail.
    const std::vector<std::string> order = {"Rubic", "Piano", "Bubble", "Abacus"};
    {
        harness::Harness h(launchIn(dir));
        h.step();
        api().UpdateRecent(mapOf(order));
    }
    harness::Harness h(launchIn(dir));
    h.step();
    EXPECT_EQ(api().GetListRecent()->keys(), order);
}

// The maps' order is read from the text itself (the document is parsed into sorted maps,
// which would lose it): only the members of the two maps count, a repeated one keeps its
// first place and its last value, and a repeated map starts its order again.
TEST(PlayerData, StoredTextsGiveTheMapsInTheirWrittenOrder) {
    // An empty list or value means that nothing is expected there. The array is not const because
    // the last row is filled in below.
    struct Case {
        const char* what;
        std::string inventory;
        std::vector<std::string> favourites, recents;
        std::string valueOfB;  // in the recents, when there
    } cases[] = {
        {"against sorted order", R"({"dicFavorites":{"Z":"Z","A":"A"},"dicRecents":{"c":"c","b":"b","a":"a"}})",
         {"Z", "A"}, {"c", "b", "a"}, "b"},
        {"a repeated member", R"({"dicRecents":{"b":"1","a":"a","b":"2"}})", {}, {"b", "a"}, "2"},
        {"a repeated map", R"({"dicRecents":{"q":"q","y":"y"},"dicRecents":{"b":"b","q":"q"}})", {}, {"b", "q"}, "b"},
        {"names alike elsewhere", R"({"other":{"dicRecents":{"n":"n"}},"dicRecents":{"b":"b"},"potion":1})", {},
         {"b"}, "b"},
        {"many entries", "", {}, {}, ""},
    };
    // The last row: 20,000 recents in descending order.
    std::string many = R"({"dicRecents":{)";
    // Counts down from Scene20000 to Scene1, with a comma after each entry but the last. The
    // expected names are collected in the same loop, so they cannot drift from the text.
    for (int i = 20000; i > 0; --i) {
        std::string name = "Scene" + std::to_string(i);
        many += "\"" + name + "\":\"" + name + "\"" + (i > 1 ? "," : "");
        cases[4].recents.push_back(name);
    }
    // Index 4 must remain the "many entries" row; a row inserted before it would have its own
    // inventory overwritten here.
    cases[4].inventory = many + "}}";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        // The null info is accepted by the parser, so each row has to spell out only the
        // inventory.
        auto data = parsePlayerData(R"({"info":null,"inventory":)" + c.inventory + "}", error);
        ASSERT_TRUE(data) << error;
        EXPECT_EQ(data->inventory->dicFavorites->keys(), c.favourites);
        EXPECT_EQ(data->inventory->dicRecents->keys(), c.recents);
        // A null pointer means the recents hold no "b", as in the last row, and is compared as an
        // empty text.
        const std::string* b = data->inventory->dicRecents->find("b");
        EXPECT_EQ(b ? *b : std::string(), c.valueOfB);
        // Writes the parsed record out and reads it back, which shows that the writer keeps the
        // order as well as the parser.
        auto again = parsePlayerData(toJsonText(*data), error);
        ASSERT_TRUE(again) << error;
        EXPECT_EQ(again->inventory->dicRecents->keys(), c.recents) << "and through a save and a load";
    }
}

TEST(PlayerData, UpdateDicsReplacesTheNamedMapWithTheOneGiven) {
    DataDir dir;
    harness::Harness h(launchIn(dir));
    h.step();
    DataBaseModel& model = *api().model;
    auto favourites = mapOf({"A"});
    auto recents = mapOf({"B", "C"});
    model.UpdateDics(favourites, DataPath::FAVORITE);
    model.UpdateDics(recents, DataPath::RECENT);
    // Compares the shared pointers rather than the contents.
    EXPECT_EQ(api().GetListFavorites(), favourites);  // the same map, not a copy
    EXPECT_EQ(api().GetListRecent(), recents);
    EXPECT_EQ(engine::preferences().getString(DataPath::DataKey),
              R"({"info":{"touch":true,"vibrate":true,"soundnumber":1.0,"musicnumber":1.0},)"
              R"("inventory":{"potion":0,"dicFavorites":{"A":"A"},"dicRecents":{"B":"B","C":"C"}}})");
}

TEST(PlayerData, ListsAreLiveMapsOfTheTree) {
    DataDir dir;
    harness::Harness h(launchIn(dir));
    h.step();
    api().GetListFavorites()->set("Piano", "Piano");
    EXPECT_TRUE(api().GetListFavorites()->contains("Piano"));
    // Not saved until the next write.
    EXPECT_EQ(engine::preferences().getString(DataPath::DataKey), kDefaultText);
}

// A write to inventory/potion reaches the listeners on inventory and then on inventory/potion; the
// one on dicFavorites stays silent because it is not on that path. Each listener receives the
// value at its own level, from the whole inventory down to the single entry.
TEST(PlayerData, WritesNotifyEveryPrefixFromTheOutermost) {
    DataDir dir;
    harness::Harness h(launchIn(dir));
    h.step();
    std::vector<std::string> heard;
    int key = 0;
    auto listen = [&](const std::string& path) {
        // The address of key identifies the listener, and the same path and address are needed to
        // remove it. The callback holds heard by reference but copies path, which ends with the
        // call to listen.
        DataTrigger::RegisterValueChange(path, &key, [&heard, path](const DataValue& v) {
            std::string what = std::holds_alternative<int>(v)                                   ? std::to_string(std::get<int>(v))
                               : std::holds_alternative<std::string>(v)                         ? std::get<std::string>(v)
                               : std::holds_alternative<std::shared_ptr<PlayerInventory>>(v) ? "inventory"
                               : std::holds_alternative<std::shared_ptr<StringMap>>(v)       ? "map"
                                                                                              : "?";
            heard.push_back(path + "=" + what);
        });
    };
    for (const char* p : {"inventory", "inventory/potion", "inventory/dicFavorites", "inventory/dicFavorites/Piano"})
        listen(p);
    DataBaseModel& model = *api().model;
    model.UpdateData(DataPath::POTION, 7);
    model.UpdateDictionary(DataPath::FAVORITE, "Piano", "Piano");
    // Two calls come from the potion and three from the favourite, whose path is one level deeper.
    EXPECT_EQ(heard, (std::vector<std::string>{"inventory=inventory", "inventory/potion=7", "inventory=inventory",
                                               "inventory/dicFavorites=map", "inventory/dicFavorites/Piano=Piano"}));
    EXPECT_EQ(model.ReadDataDictionary(DataPath::FAVORITE, "Piano"), "Piano");

    // UpdateDics sends nothing; an unregistered key hears nothing more.
    heard.clear();
    // Runs while all four listeners are still registered; after their removal, silence would prove
    // nothing about UpdateDics.
    model.UpdateDics(mapOf({"Z"}), DataPath::FAVORITE);
    for (const char* p : {"inventory", "inventory/potion", "inventory/dicFavorites", "inventory/dicFavorites/Piano"})
        DataTrigger::UnRegisterValueChange(p, &key);
    model.UpdateData(DataPath::POTION, 8);
    EXPECT_TRUE(heard.empty());
}

TEST(PlayerData, BadPathOrTypeChangesNothing) {
    DataDir dir;
    harness::Harness h(launchIn(dir));
    h.step();
    DataBaseModel& model = *api().model;
    // Created after the first step, so messages logged during startup are not in the count.
    hubtest::LogCapture log;
    model.UpdateData("inventory/Potion", 5);          // names are case-sensitive
    model.UpdateData(DataPath::POTION, std::string("5"));
    model.UpdateData("inventory/potion/deeper", 5);
    // A failed read logs an error like the failed writes and returns 0, so the result alone does
    // not tell a missing path from a stored zero.
    EXPECT_EQ(model.ReadData<int>("nothing/here"), 0);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 4);
    // The unchanged text shows that none of the rejected writes reached the stored record.
    EXPECT_EQ(engine::preferences().getString(DataPath::DataKey), kDefaultText);
}
