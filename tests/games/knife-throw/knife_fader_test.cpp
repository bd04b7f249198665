// The fader's one background request: sent once when a knife scene starts, to the
// address in the settings file, and its answer changes nothing.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/services/files.h"
#include "engine/services/http.h"
#include "games/knife-throw/ScreenFader.h"
#include "knife_fixture.h"
#include "tests/support/local_http_server.h"

using namespace knife_test;
using namespace Knife;

namespace {

struct Fader : KnifeTest {
    // The fader sends its request as the scene starts, so the address has to be written before
    // open() is called.
    void setAddress(const std::string& url) {
        ASSERT_TRUE(engine::files::writeAtomic(engine::files::join(h.dataDir(), "settings.json"),
                                               "{\"knifeRemoteTextUrl\": \"" + url + "\"}"));
    }
    // Looked up on every call, because loading another knife scene brings another fader.
    ScreenFader* fader() { return ScreenFader::instance.get(); }
    // Runs frames until the request has been answered (or a few seconds passed).
    void untilAnswered() {
        // The limit is 600 frames, or 9.375 s of game time. Running out is not a failure here, so
        // the tests check requestAnswered() themselves.
        for (int i = 0; i < 600 && !fader()->requestAnswered(); ++i) {
            engine::http::drain();
            h.step();
        }
    }
};

TEST_F(Fader, SendsOneGetToTheConfiguredAddressAndIgnoresTheAnswer) {
    harness::LocalHttpServer server("1.0");
    setAddress(server.url("/knife/version.txt"));
    open(entry().buildIndex);
    // Taken after the scene has opened, so that anything stored by the opening itself is not
    // blamed on the answer.
    std::string before = prefs().serialize();
    untilAnswered();
    EXPECT_TRUE(fader()->requestAnswered());
    EXPECT_EQ(fader()->requestsSent(), 1);
    EXPECT_EQ(server.requests(), 1);
    // rfind with a start position of 0 can only match at the very front, so a result of 0 means
    // the line starts with this text.
    EXPECT_EQ(server.firstLine().rfind("GET /knife/version.txt HTTP/", 0), 0u) << server.firstLine();
    h.wait(1.0f);
    EXPECT_EQ(server.requests(), 1) << "once per fader start, not per frame";
    EXPECT_EQ(prefs().serialize(), before) << "nothing is stored";
    // The play scene's fader asks once more when it starts.
    ASSERT_TRUE(h.load(playEntry().buildIndex));
    h.step();
    untilAnswered();
    EXPECT_EQ(server.requests(), 2);
}

TEST_F(Fader, AnUnreachableAddressChangesNothing) {
    setAddress("http://127.0.0.1:1/knife/version.txt");
    // Reset before the scene opens, so that an error logged by the start or by the failed request
    // would be counted.
    engine::resetLogCounts();
    open(entry().buildIndex);
    std::string before = prefs().serialize();
    untilAnswered();
    EXPECT_TRUE(fader()->requestAnswered());
    h.wait(1.0f);
    EXPECT_EQ(prefs().serialize(), before);
    EXPECT_EQ(engine::logCounts().errors, 0);
    EXPECT_EQ(h.world().activeScene()->name(), kHomeSceneName);
    EXPECT_FALSE(h.find("FaderCanvas/Fade")->getComponent<engine::ImageView>()->enabled()) << "the fade-in ended";
}

// Two counters are checked: what this fader sent, and what is still waiting in the http service as
// a whole.
TEST_F(Fader, WithoutAnAddressNothingIsSent) {
    open(entry().buildIndex);
    h.wait(0.5f);
    EXPECT_EQ(fader()->requestsSent(), 0);
    EXPECT_EQ(engine::http::pending(), 0);
}

// A refusal also counts as an answer, so untilAnswered() ends by itself and does not run to its
// limit.
TEST_F(Fader, ANonWebAddressIsRefused) {
    setAddress("file:///etc/passwd");
    open(entry().buildIndex);
    untilAnswered();
    EXPECT_TRUE(fader()->requestAnswered()) << "refused at once, reported as a failure";
}

}  // namespace
