// The knife game's stored values, gift times and circle data, without a scene.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "games/knife-throw/circle_templates.h"
#include "games/knife-throw/file_time.h"
#include "games/knife-throw/MainMenu.h"
#include "knife_fixture.h"

using namespace knife_test;
using Knife::FileTime::kTicksPerSecond;
using Knife::GameManager;

namespace {

using StoredValues = KnifeTest;

// The defaults are read first, because the setters below leave their keys in the store and a
// default could then no longer be seen. Checking the raw keys as well catches a getter and setter
// that agree with each other on the wrong key.
TEST_F(StoredValues, ReadAndWriteTheirOwnKeysWithTheirDefaults) {
    EXPECT_EQ(GameManager::Apple(), 0);
    EXPECT_EQ(GameManager::HighScore(), 0);
    EXPECT_EQ(GameManager::SelectedKnifeIndex(), 0);
    EXPECT_TRUE(GameManager::Sound());
    EXPECT_TRUE(GameManager::Vibration());

    GameManager::setApple(12);
    GameManager::setHighScore(34);
    GameManager::setSelectedKnifeIndex(5);
    GameManager::setSound(false);
    GameManager::setVibration(false);
    // The fallback of -1 is a value no setter wrote, so a missing key cannot pass for the stored 0
    // of a switch that is off.
    EXPECT_EQ(prefs().getInt("Player's Apple", -1), 12);
    EXPECT_EQ(prefs().getInt("Player's HighScore", -1), 34);
    EXPECT_EQ(prefs().getInt("SelectedKnifeIndex", -1), 5);
    EXPECT_EQ(prefs().getInt("GameSound", -1), 0);
    EXPECT_EQ(prefs().getInt("GameVibration", -1), 0);

    // Read back from the store on every read: a value put there by anyone counts.
    prefs().setInt("Player's Apple", 99);
    EXPECT_EQ(GameManager::Apple(), 99);
    // The switches are on only for exactly 1.
    for (int stored : {1, 0, 2, -1}) {
        prefs().setInt("GameSound", stored);
        prefs().setInt("GameVibration", stored);
        // 2 and -1 are the telling values: a plain non-zero test would read both as on.
        EXPECT_EQ(GameManager::Sound(), stored == 1) << stored;
        EXPECT_EQ(GameManager::Vibration(), stored == 1) << stored;
    }
}

// The accepted range runs from 0 to kLatest inclusive, and the table pairs kLatest with the very
// next tick to pin that edge. "12x", "1.5" and " 12" catch a parser that skips blanks or stops at
// the first bad character and returns the digits it has so far.
TEST(FileTimeText, ParsesOnlyDecimal64BitTicksWithinTheCalendar) {
    struct Case {
        const char* text;
        bool valid;
        int64_t ticks;
    } cases[] = {
        {"0", true, 0},
        {"133862976000000000", true, 133862976000000000},
        {"2650467743999999999", true, Knife::FileTime::kLatest},
        {"2650467744000000000", false, 0},   // past 9999-12-31
        {"9223372036854775807", false, 0},   // the largest 64-bit value, past the calendar
        {"9223372036854775808", false, 0},   // does not fit in 64 bits
        {"-1", false, 0},                    // before 1601
        {"", false, 0},
        {"abc", false, 0},
        {"12x", false, 0},
        {" 12", false, 0},
        {"1.5", false, 0},
    };
    for (const Case& c : cases) {
        auto parsed = Knife::FileTime::parse(c.text);
        EXPECT_EQ(parsed.has_value(), c.valid) << c.text;
        // A failed EXPECT does not end the test, so the optional is checked again here before it
        // is dereferenced.
        if (c.valid && parsed) {
            EXPECT_EQ(*parsed, c.ticks) << c.text;
        }
    }
    // 1970-01-01 is the Unix epoch.
    engine::wallclock::pin(0);
    // From 1601-01-01 to 1970-01-01 there are 134774 days; times 86400 seconds and 10,000,000
    // ticks a second that makes 116444736000000000.
    EXPECT_EQ(Knife::FileTime::now(), 116444736000000000);
    // This test has no fixture to restore the clock, so a pin left in place would carry over into
    // later tests of the same process.
    engine::wallclock::unpin();
}

using GiftTime = KnifeTest;

TEST_F(GiftTime, MissingOrUnreadableTextReadsAsNowSoTheGiftIsReady) {
    EXPECT_FALSE(prefs().hasKey("LastBonusTime"));
    // Two separate reads of the clock are compared for equality, which needs a wall clock that
    // stands still between them.
    EXPECT_EQ(GameManager::NextGiftTime(), Knife::FileTime::now());
    EXPECT_TRUE(GameManager::GiftAvalible());
    // In order: no number, empty, before 1601, too large for 64 bits, and one tick past the last
    // valid date.
    for (const char* text : {"not a time", "", "-5", "99999999999999999999", "2650467744000000000"}) {
        prefs().setString("LastBonusTime", text);
        EXPECT_EQ(GameManager::NextGiftTime(), Knife::FileTime::now()) << text;
        EXPECT_TRUE(GameManager::GiftAvalible()) << text;
    }
    // A value of another type under the key reads the same way.
    prefs().setInt("LastBonusTime", 7);
    EXPECT_TRUE(GameManager::GiftAvalible());
}

// The stored time stays fixed while the clock moves towards it. The clock is advanced in kSecond
// units and stored times are counted in kTicksPerSecond, so the two must not be mixed.
TEST_F(GiftTime, RemainingTimeCountsDownToTheStoredTime) {
    int64_t eightHours = 8LL * 3600 * kTicksPerSecond;
    GameManager::setNextGiftTime(Knife::FileTime::now() + eightHours);
    EXPECT_EQ(prefs().getString("LastBonusTime"), std::to_string(Knife::FileTime::now() + eightHours));
    EXPECT_FALSE(GameManager::GiftAvalible());
    EXPECT_EQ(Knife::clockText(GameManager::RemendingTimeSpanForGift()), "08:00:00");
    engine::wallclock::advance(kSecond);
    EXPECT_EQ(Knife::clockText(GameManager::RemendingTimeSpanForGift()), "07:59:59");
    // After 1.5 seconds 7:59:58.5 is left and the label says 58: the fraction is dropped, not
    // rounded.
    engine::wallclock::advance(kSecond / 2);
    EXPECT_EQ(Knife::clockText(GameManager::RemendingTimeSpanForGift()), "07:59:58");
    // This brings the total to eight hours less half a second. The label already shows zero while
    // the gift is still locked, so readiness has to be judged by ticks and not by the label.
    engine::wallclock::advance(8LL * 3600 * kSecond - 2 * kSecond);
    EXPECT_EQ(Knife::clockText(GameManager::RemendingTimeSpanForGift()), "00:00:00");
    EXPECT_FALSE(GameManager::GiftAvalible()) << "half a second is left";
    engine::wallclock::advance(kSecond / 2);
    EXPECT_TRUE(GameManager::GiftAvalible()) << "exactly at the time";
}

TEST_F(GiftTime, TheLabelShowsWholeHours) {
    // Ten seconds short of 25 hours gives 24:59:50: the hours run past 23 instead of wrapping into
    // days.
    EXPECT_EQ(Knife::clockText({25LL * 3600 * kTicksPerSecond - 10 * kTicksPerSecond}), "24:59:50");
    GameManager::setNextGiftTime(Knife::FileTime::now() + 25LL * 3600 * kTicksPerSecond);
    // The argument is the interval in minutes, here 26 hours. With the default interval a time 25
    // hours ahead would count as impossible and read as zero.
    EXPECT_EQ(Knife::clockText(GameManager::RemendingTimeSpanForGift(26 * 60)), "25:00:00");
}

// A stored time more than one interval ahead cannot be a real wait (a clock that was
// wrong once): the gift is ready instead of locked behind a countdown that never ends.
TEST_F(GiftTime, AStoredTimeBeyondOneIntervalAheadMeansReady) {
    const int64_t hour = 3600 * kTicksPerSecond;
    const struct {
        int64_t ahead;
        bool ready;
    } cases[] = {{8 * hour, false}, {8 * hour + kTicksPerSecond, true}, {30 * 24 * hour, true}};
    // Eight hours ahead is still a wait and one second more is not, so the default interval is
    // eight hours with its end included.
    for (const auto& c : cases) {
        GameManager::setNextGiftTime(Knife::FileTime::now() + c.ahead);
        EXPECT_EQ(GameManager::GiftAvalible(), c.ready) << c.ahead / kTicksPerSecond << " s ahead";
    }
    // kLatest is the last value that still parses, so readiness here comes from the interval limit
    // and not from the fallback for unreadable text.
    GameManager::setNextGiftTime(Knife::FileTime::kLatest);  // the year 9999
    EXPECT_TRUE(GameManager::GiftAvalible());
    EXPECT_EQ(Knife::clockText(GameManager::RemendingTimeSpanForGift()), "00:00:00");
}

TEST_F(GiftTime, TheStoredTextSurvivesARelaunch) {
    // The odd 6789 ticks are less than a second, so storing whole seconds would lose them and fail
    // the comparison after the relaunch.
    int64_t at = Knife::FileTime::now() + 12345 * kTicksPerSecond + 6789;
    GameManager::setNextGiftTime(at);
    h.relaunch();
    EXPECT_EQ(prefs().getString("LastBonusTime"), std::to_string(at));
    EXPECT_EQ(GameManager::NextGiftTime(), at);
}

// Degrees a full step list turns per second at its fastest step.
float fastest(const Knife::CircleDesign& d) {
    // A step turns z degrees in time seconds and the sign gives the direction, so -180 in 2
    // seconds counts as 90. Easing is left out: this is a step's mean rate, not its peak.
    float best = 0;
    for (const auto& r : d.rotation) best = std::max(best, std::fabs(r.z) / r.time);
    return best;
}

// Knives to throw plus the mean number already stuck in the circle: 7 to throw with levels holding
// 1 and 3 gives 9. The design needs at least one level, or the division has no meaning.
float averageLoad(const Knife::CircleDesign& d) {
    float knives = 0;
    for (const auto& l : d.levels) knives += static_cast<float>(l.KnifeAngles.size());
    return static_cast<float>(d.totalKnife) + knives / static_cast<float>(d.levels.size());
}

// Takes the shorter way round the circle: 350 and 10 differ by 340, which becomes 20.
float angleBetween(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

TEST(CircleDesigns, EnoughCirclesEachPlayableAndVaried) {
    const auto& normal = Knife::normalCircleDesigns();
    const auto& bosses = Knife::bossDesigns();
    ASSERT_GE(normal.size(), 49u);
    ASSERT_GE(bosses.size(), 3u);
    std::vector<Knife::CircleDesign> all = normal;
    std::set<std::string> bossNames;
    for (const auto& b : bosses) {
        // Bosses go after the normal circles, so a reported index i of normal.size() or more means
        // boss i - normal.size().
        all.push_back(b.circle);
        bossNames.insert(b.name);
    }
    // The set drops duplicates, so equal sizes mean that no two bosses share a name.
    EXPECT_EQ(bossNames.size(), bosses.size());

    bool clockwise = false, anticlockwise = false, pause = false, reversal = false;
    std::set<size_t> curveShapes;
    for (size_t i = 0; i < all.size(); ++i) {
        const auto& d = all[i];
        // These two are fatal because an empty list would skip the loops below unnoticed, and
        // averageLoad divides by the number of levels.
        ASSERT_FALSE(d.rotation.empty()) << i;
        ASSERT_FALSE(d.levels.empty()) << i;
        EXPECT_GE(d.totalKnife, 5) << i;
        float firstSign = 0;
        for (const auto& r : d.rotation) {
            EXPECT_GT(r.time, 0) << i;
            EXPECT_NEAR(r.curve.evaluate(0), 0, 1e-4) << i;
            EXPECT_NEAR(r.curve.evaluate(1), 1, 1e-4) << i;
            // A rough fingerprint of the curve: its key count times ten plus the eighth it has
            // reached at a quarter of the time. A straight line with two keys gives 20 + 2 = 22.
            curveShapes.insert(r.curve.keys().size() * 10 + static_cast<size_t>(r.curve.evaluate(0.25f) * 8));
            if (r.z < 0) clockwise = true;
            if (r.z > 0) anticlockwise = true;
            if (r.z == 0) pause = true;
            // Compares with the design's first real turn and passes over pauses, so 90, 0, -45
            // counts as a reversal. firstSign is set after this line and stays 0 until a step
            // turns.
            if (r.z != 0 && firstSign != 0 && (r.z > 0) != (firstSign > 0)) reversal = true;
            if (r.z != 0 && firstSign == 0) firstSign = r.z;
        }
        // An apple never sits on a knife: the flying knife could not reach it.
        for (const auto& l : d.levels)
            for (float a : l.AppleAngles)
                for (float k : l.KnifeAngles) EXPECT_GE(angleBetween(a, k), 20.0f) << "design " << i << " apple " << a;
    }
    // The flags are gathered over the whole set, so no single design has to show all four.
    EXPECT_TRUE(clockwise && anticlockwise && pause && reversal);
    EXPECT_GE(curveShapes.size(), 4u) << "steps ease in several ways";

    // Harder as the stages rise: more knives to place and faster turns, block by block.
    float lastLoad = 0, lastSpeed = 0;
    // At most five full blocks of ten are compared; with 49 circles the last nine are left out.
    for (size_t block = 0; block + 10 <= 50 && block + 10 <= normal.size(); block += 10) {
        float load = 0, speed = 0;
        for (size_t i = block; i < block + 10; ++i) {
            load += averageLoad(normal[i]);
            speed = std::max(speed, fastest(normal[i]));
        }
        // Sums can stand in for averages because each block holds ten circles. The load must rise
        // strictly, while the top speed may stay level from one block to the next.
        EXPECT_GT(load, lastLoad) << "stages " << block + 1 << "-" << block + 10;
        EXPECT_GE(speed, lastSpeed) << "stages " << block + 1 << "-" << block + 10;
        lastLoad = load;
        lastSpeed = speed;
    }
}

}  // namespace
