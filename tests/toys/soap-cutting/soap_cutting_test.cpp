// The soap bar, sliced with fingers dragged down the window (top-left origin).
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "tests/support/harness.h"
#include "toys/soap-cutting/Soap.h"
#include "toys/soap-cutting/SoapKnife.h"
#include "toys/soap-cutting/SoapRow.h"
#include "toys/soap-cutting/scene.h"

namespace {

using Game_44::Soap;
using Game_44::SoapKnife;
using Game_44::SoapRow;

// Drives the soap bar through finger drags and reads the outcome from the knife's counters and
// from the state of each row's pieces. The fixture loads the scene and steps one frame before
// looking up the knife and the soap, then slice() performs a cut and row() sums up what it did to
// a row. Cuts add up within a test, since the fixture's harness is kept for its whole length.
// Tests that need untouched counters or a bar of their own build a separate harness.
class SoapCuttingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.load(soap_cutting::entry().buildIndex));
        h.step();
        knife = h.component<SoapKnife>();
        soap = h.component<Soap>();
        ASSERT_TRUE(knife && soap);
    }
    // A finger dragged down `pixels` over a few frames, then lifted; waits for the knife.
    void slice(float pixels = 260) {
        // The drag must be longer than a full cut, 0.2 of the window's height: 192 of 960 pixels,
        // against the default 260. The wait then lets the knife finish, so back-to-back slices
        // count separately.
        h.drag(270, 400, 270, 400 + pixels, 12);
        h.wait(0.3f);
    }
    struct RowState {
        int armed = 0, loose = 0, pieces = 0;
    };
    // Armed means the piece's box collider is enabled, loose means its body is no longer
    // kinematic. Both components are used without a null check, so every child of a row must carry
    // them.
    RowState row(int r) {
        RowState s;
        for (const auto& piece : soap->soapRows[static_cast<size_t>(r)]->gameObject()->children()) {
            ++s.pieces;
            s.armed += piece->getComponent<engine::BoxCollider>()->enabled() ? 1 : 0;
            s.loose += piece->getComponent<engine::Rigidbody>()->isKinematic() ? 0 : 1;
        }
        return s;
    }
    harness::Harness h;
    SoapKnife* knife = nullptr;
    Soap* soap = nullptr;
};

TEST_F(SoapCuttingTest, AFullDragDownCutsOneRowIntoLoosePieces) {
    const int rows = knife->rowCount();
    ASSERT_GE(rows, 3);
    for (int r = 0; r < rows; ++r) EXPECT_EQ(row(r).armed, 0) << "row " << r << " starts unarmed";
    slice();
    EXPECT_EQ(knife->cuts, 1);
    EXPECT_EQ(soap->number, 1);
    EXPECT_EQ(knife->nextRow, 1);
    const RowState first = row(0);
    EXPECT_GT(first.pieces, 1);
    EXPECT_EQ(first.armed, first.pieces);
    EXPECT_EQ(first.loose, first.pieces);
    EXPECT_EQ(row(1).armed, 0);
    EXPECT_EQ(row(1).loose, 0);
    // After one cut the knife stands exactly one row width along from the first cut.
    EXPECT_NEAR(knife->gameObject()->transform().position().x, knife->firstCutX + knife->rowWidth, 1e-4f);
}

TEST_F(SoapCuttingTest, HowFarTheFingerDragsDecidesWhetherTheRowComesOff) {
    struct Case {
        const char* what;
        float pixels;  // of a 960-pixel window; a full cut takes 0.2 of it less the first press
        int cuts;
    };
    const Case cases[] = {{"a short drag only presses the blade in", 60, 0},
                          {"a drag up lifts it", -200, 0},
                          {"a long drag cuts once, not twice", 700, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new harness for each case starts the cut count at zero, so one case cannot add to the
        // next.
        harness::Harness run;
        ASSERT_TRUE(run.load(soap_cutting::entry().buildIndex));
        run.step();
        auto* k = run.component<SoapKnife>();
        run.drag(270, 500, 270, 500 + c.pixels, 12);
        run.wait(0.3f);
        EXPECT_EQ(k->cuts, c.cuts);
    }
}

TEST_F(SoapCuttingTest, TheLastCutFreesTheLastTwoRowsAndAFreshBarFollows) {
    const int rows = knife->rowCount();
    // One cut fewer than there are rows finishes the bar, because the last cut frees two: with 3
    // rows, 2 cuts bring the soap's number to 3.
    for (int i = 0; i < rows - 1; ++i) slice();
    EXPECT_EQ(knife->cuts, rows - 1);
    EXPECT_EQ(soap->number, rows);
    EXPECT_EQ(row(rows - 1).loose, row(rows - 1).pieces);
    EXPECT_TRUE(knife->stepping);
    // Drags while the fresh bar comes cut nothing.
    slice();
    EXPECT_EQ(knife->cuts, rows - 1);
    h.wait(knife->refillDelay + 0.6f);
    EXPECT_FALSE(knife->stepping);
    EXPECT_EQ(knife->bars, 1);
    EXPECT_EQ(soap->number, 0);
    EXPECT_EQ(knife->nextRow, 0);
    for (int r = 0; r < rows; ++r) {
        EXPECT_EQ(row(r).armed, 0);
        EXPECT_EQ(row(r).loose, 0);
    }
    EXPECT_LT((soap->gameObject()->transform().position() - knife->barHome).length(), 1e-4f);
    slice();
    // The knife's cut count carries on across bars, from rows - 1 to rows, while the soap's number
    // and the next row went back to zero.
    EXPECT_EQ(knife->cuts, rows);
    EXPECT_EQ(row(0).loose, row(0).pieces);
}

TEST(SoapRow, AttackRowArmsEveryPieceOfItsOwnRowOnly) {
    harness::Harness h;
    ASSERT_TRUE(h.load(soap_cutting::entry().buildIndex));
    h.step();
    Soap* soap = h.component<Soap>();
    soap->soapRows[2]->AttackRow();
    for (size_t r = 0; r < soap->soapRows.size(); ++r)
        for (const auto& piece : soap->soapRows[r]->gameObject()->children())
            EXPECT_EQ(piece->getComponent<engine::BoxCollider>()->enabled(), r == 2) << "row " << r;
}

}  // namespace
