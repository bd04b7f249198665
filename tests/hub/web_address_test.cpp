/*
 * Checks which addresses the URL opener accepts and when a settings lookup falls back to the
 * caller's default. Captured log lines are counted, so a refused address or a damaged settings
 * file must be reported exactly once, and an accepted address not at all.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/services/app_settings.h"
#include "engine/services/data_dir.h"
#include "engine/services/files.h"
#include "engine/services/url_opener.h"
#include "tests/support/hub_fixture.h"

TEST(UrlOpener, OpensOnlyWebAddresses) {
    struct Case {
        const char* address;
        bool accepted;
    };
    const Case cases[] = {
        {"https://flathub.org/apps/search?q=Calmbox", true},
        {"http://example.org/", true},
        {"HTTPS://Example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.org", false},  // one argument, but no spaces in an address
        {"https://example.org\n--help", false},
        {" https://example.org", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        hubtest::LogCapture log;
        int before = engine::url::openCount();
        EXPECT_EQ(engine::url::open(c.address), c.accepted);
        EXPECT_EQ(engine::url::openCount(), before + (c.accepted ? 1 : 0));
        EXPECT_EQ(log.lines.size(), c.accepted ? 0u : 1u);
        if (c.accepted) {
            EXPECT_EQ(engine::url::lastOpened(), c.address);
        }
    }
}

TEST(AppSettings, MissingKeysTakeTheirDefaults) {
    hubtest::DataDir dir;
    // Must come before the lookups, since getString() takes a key but no path.
    engine::setDataDirectory(dir.path);
    const std::string file = engine::files::join(dir.path, "settings.json");
    EXPECT_EQ(engine::settings::getString("storePageUrl", "https://default"), "https://default");

    // Replaces the file between lookups, so a result remembered from the earlier read would fail
    // here.
    engine::files::writeAtomic(file, R"({"storePageUrl": "https://store.example/calmbox", "other": 3})");
    EXPECT_EQ(engine::settings::getString("storePageUrl", "https://default"), "https://store.example/calmbox");
    EXPECT_EQ(engine::settings::getString("other", "x"), "x");  // not a string
    EXPECT_EQ(engine::settings::getString("absent", "y"), "y");

    // Starts only now, so the one line counted below belongs to the damaged file.
    hubtest::LogCapture log;
    engine::files::writeAtomic(file, "{ not json");
    EXPECT_EQ(engine::settings::getString("storePageUrl", "https://default"), "https://default");
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_FALSE(engine::files::exists(file));  // set aside
    EXPECT_TRUE(engine::files::exists(file + ".damaged"));
}
