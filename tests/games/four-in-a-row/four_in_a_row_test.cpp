// Four in a row: the line rule over boards, and games played through the scene with taps.
#include <gtest/gtest.h>

#include <utility>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "games/four-in-a-row/GameController.h"
#include "games/four-in-a-row/board.h"
#include "games/four-in-a-row/scene.h"
#include "tests/support/harness.h"

namespace {

// The seed fixes the random choices of a run. Tests that tap at fixed pixels rely on the default
// size of 1280 by 720.
harness::Options options(uint64_t seed, int width = 1280, int height = 720) {
    harness::Options o;
    o.seed = seed;
    o.width = width;
    o.height = height;
    return o;
}

using Game_7::Field;
using Game_7::GameController;

// Rows from the top, one character per column: '.' or '0' empty, '1' the player, '2' the computer.
Field board(const std::vector<std::string>& rows) {
    // The field is indexed column first, then row, with row 0 at the top, so "111...." as the last
    // of six rows fills f[0][5], f[1][5] and f[2][5]. The width comes from the first row, so there
    // must be at least one row and none may be longer than it.
    Field f(rows.front().size(), std::vector<int>(rows.size(), 0));
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x) f[x][y] = rows[y][x] == '.' ? 0 : rows[y][x] - '0';
    return f;
}

// One board with the side asked about, whether diagonals count, and the expected answer.
struct LineCase {
    const char* name;
    std::vector<std::string> rows;
    int mover;
    bool diagonals;
    bool line;
};

TEST(FourInARowRule, LinesAreReadFromTheBoard) {
    // Several boards appear twice with one thing changed, such as the side or the diagonal switch,
    // so that the change alone must turn the answer.
    const LineCase cases[] = {
        {"bottom row", {".......", ".......", ".......", ".......", ".......", "1111..."}, 1, true, true},
        {"right edge of a row", {".......", ".......", ".......", ".......", ".......", "...2222"}, 2, true, true},
        {"three in a row", {".......", ".......", ".......", ".......", ".......", "111.1.."}, 1, true, false},
        {"a column", {".......", ".......", "2......", "2......", "2......", "2......"}, 2, true, true},
        {"a column of the other side", {".......", ".......", "2......", "2......", "2......", "2......"}, 1, true, false},
        {"top of the last column", {"......1", "......1", "......1", "......1", "......2", "......2"}, 1, true, true},
        {"rising diagonal", {".......", ".......", "...1...", "..12...", ".122...", "1222..."}, 1, true, true},
        {"falling diagonal", {".......", ".......", "2......", "12.....", "112....", "1112..."}, 2, true, true},
        {"falling diagonal at the right", {"...1...", "...21..", "...221.", "...1221", ".......", "......."}, 1, true,
         true},
        {"rising diagonal at the top left", {"...2...", "..21...", ".21....", "21.....", ".......", "......."}, 2, true,
         true},
        {"diagonals switched off", {".......", ".......", "...1...", "..12...", ".122...", "1222..."}, 1, false, false},
        {"a broken diagonal", {".......", ".......", "...1...", "..22...", ".122...", "1222..."}, 1, true, false},
        // A row that ends at the right edge does not run on into the next row.
        {"no wrap round the edge", {".......", ".......", ".......", ".......", "11.....", ".....11"}, 1, true, false},
        {"full board without a line", {"1211211", "2212122", "2121221", "2122111", "1211122", "1222112"}, 1, true, false},
        {"the same board for the computer", {"1211211", "2212122", "2121221", "2122111", "1211122", "1222112"}, 2, true,
         false},
    };
    // The 4 is the length of line asked for.
    for (const LineCase& c : cases)
        EXPECT_EQ(Game_7::hasLine(board(c.rows), c.mover, 4, c.diagonals), c.line) << c.name;
}

TEST(FourInARowRule, DirectionsAreTriedRightUpUpLeftUpRight) {
    // The bottom-left piece starts a row, a column and a rising diagonal: right comes first.
    const Field f = board({".......", ".......", "1..1...", "1.1....", "11.....", "1111..."});
    // The results are 0 for right, 1 for up, 2 for up-left, 3 for up-right and -1 for none.
    EXPECT_EQ(Game_7::lineDirection(f, 0, 5, 1, 4, true), 0);
    // This piece is part of the column of four, but a line is followed only from its starting
    // piece. Going up from row 4 there are just three, so the answer is none.
    EXPECT_EQ(Game_7::lineDirection(f, 0, 4, 1, 4, true), -1);
    const Field column = board({".......", ".......", "1......", "1......", "1......", "1......"});
    EXPECT_EQ(Game_7::lineDirection(column, 0, 5, 1, 4, true), 1);
    const Field upLeft = board({".......", ".......", "1......", ".1.....", "..1....", "...1..."});
    // An up-left line is found from its lower right end, here column 3 of the bottom row.
    EXPECT_EQ(Game_7::lineDirection(upLeft, 3, 5, 1, 4, true), 2);
    const Field upRight = board({".......", ".......", "...1...", "..1....", ".1.....", "1......"});
    EXPECT_EQ(Game_7::lineDirection(upRight, 0, 5, 1, 4, true), 3);
}

class FourInARowTest : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so the tests can use c without
    // checking it. The step comes before the lookup so that the controller has had its first
    // frame.
    void SetUp() override {
        ASSERT_TRUE(h.booted());
        ASSERT_TRUE(h.load(Game_7::entry().buildIndex));
        h.step();
        c = h.component<GameController>();
        ASSERT_NE(c, nullptr);
    }
    // Puts the board in a state and hands the turn to one side.
    void setBoard(const std::vector<std::string>& rows, bool playersTurn) {
        // The piece hovering now may have the colour of the other side. It is destroyed and its
        // handle cleared, so that the controller makes a new one for the turn set below.
        if (engine::GameObject* hovering = c->gameObjectTurn.get()) h.world().destroy(hovering);
        c->gameObjectTurn.reset();
        // Only the numbers are set. No piece objects appear for them, which matters to tests that
        // count pieces in the scene.
        c->field = board(rows);
        c->isPlayersTurn = playersTurn;
        h.step();
    }
    // Where column x's top cell is seen, in window pixels.
    engine::Vec2 column(int x) {
        engine::GameObject* field = h.find("Field");
        // The cells are the first children of the field, column by column from the top, so with
        // six rows the top of column 3 is child 18.
        return h.screenPoint(field->child(x * c->numRows)).value();
    }
    void settle(int frames = 600) {
        // Waits only for a drop or check already under way and returns almost at once if none has
        // begun. Running out of frames is not reported here and shows up in the checks that
        // follow.
        for (int i = 0; i < frames && (c->isDropping || c->isCheckingForWinner); ++i) h.step();
        // One more frame lets the controller act on the finished check.
        h.step();
    }
    int cell(int x, int y) { return c->field[static_cast<size_t>(x)][static_cast<size_t>(y)]; }

    harness::Harness h{options(1)};
    GameController* c = nullptr;
};

TEST_F(FourInARowTest, TheBoardStartsEmptyWithSixRowsOfSevenAndAPieceHovering) {
    EXPECT_EQ(c->numRows, 6);
    EXPECT_EQ(c->numColumns, 7);
    EXPECT_EQ(static_cast<int>(c->field.size()), 7);
    // Seven columns of six cells, and no pieces yet.
    EXPECT_EQ(h.find("Field")->childCount(), 42);
    EXPECT_FALSE(c->winningText->activeSelf());
    EXPECT_FALSE(c->btnPlayAgain->activeSelf());
    ASSERT_TRUE(c->gameObjectTurn);
    // Either side may start, so the expected colour is taken from the turn: blue for the player,
    // red for the computer.
    EXPECT_EQ(c->gameObjectTurn->name, c->isPlayersTurn ? "PieceBlue(Clone)" : "PieceRed(Clone)");
}

TEST_F(FourInARowTest, AFourthPieceInTheBottomRowWins) {
    setBoard({".......", ".......", ".......", ".......", ".......", "111...."}, true);
    // Tapping the top cell of column 3 chooses the column. The piece then falls to row 5, next to
    // the three already there.
    h.tapOn(h.find("Field")->child(3 * c->numRows));
    settle();
    EXPECT_EQ(cell(3, 5), 1);
    EXPECT_TRUE(c->gameOver);
    EXPECT_EQ(c->message(), "You Won!");
    EXPECT_TRUE(c->winningText->activeSelf());
    EXPECT_TRUE(c->btnPlayAgain->activeSelf());
    EXPECT_TRUE(c->btnHome->activeSelf());
}

// The line that won is named and its pieces pulse; the result card sits above the board,
// clear of every cell, and the turn line goes quiet.
TEST_F(FourInARowTest, TheWinningLineShowsPastTheResultCard) {
    setBoard({".......", ".......", ".......", ".......", ".......", "111...."}, true);
    h.tapOn(h.find("Field")->child(3 * c->numRows));
    settle();
    ASSERT_TRUE(c->gameOver);
    // The pairs are column and row, from the left end of the line to the right.
    const std::vector<std::pair<int, int>> line = {{0, 5}, {1, 5}, {2, 5}, {3, 5}};
    EXPECT_EQ(c->winningLine, line);
    // The pulse needs a moment to grow past the 1.02 used as the limit below.
    h.wait(0.3f);
    int pulsing = 0;
    // Cells and pieces are children of the same object, so the cells are left out by name.
    for (const auto& child : h.find("Field")->children())
        if (child->name != "Cell(Clone)" && child->transform().localScale().x > 1.02f) ++pulsing;
    EXPECT_EQ(pulsing, 1) << "the one piece dropped here, the others were set by hand";
    // One cell is a world unit: the card is 0.7 high, a cell's disc a little under one wide.
    engine::GameObject* field = h.find("Field");
    // Children 0 and 1 are the two top cells of column 0, so their distance is one cell in pixels.
    // It is positive because window y grows downwards.
    const float unit = h.screenPoint(field->child(1)).value().y - h.screenPoint(field->child(0)).value().y;
    ASSERT_GT(unit, 10.0f);
    // Half of the card's height of 0.7 is added to its centre.
    const float cardBottom = h.screenPoint(c->winningText.get())->y + 0.35f * unit;
    // Half a unit above the centre of a top cell is its upper edge, which must lie below the card.
    for (int x = 0; x < c->numColumns; ++x) EXPECT_GT(column(x).y - 0.5f * unit, cardBottom) << "column " << x;
    EXPECT_EQ(c->turnText->text, "");
}

TEST_F(FourInARowTest, TheComputerFillsTheOnlyFreeColumnAndLosesThePlayerTheGame) {
    // Column 0 is the only one with room and holds three 2s from row 3 down. The computer's piece
    // must land on row 2 and so completes a column of four, whatever the seed.
    setBoard({"0112122", "0221122", "0122211", "2221222", "2112112", "2122112"}, false);
    // The computer first has to begin its move, because settle() would not wait for a drop that
    // has not started.
    h.step(2);
    settle();
    EXPECT_EQ(cell(0, 2), 2);
    EXPECT_TRUE(c->gameOver);
    EXPECT_EQ(c->message(), "You Lose!");
}

TEST_F(FourInARowTest, FillingTheLastCellWithoutALineIsADraw) {
    // With a 1 in the last free cell the top row becomes 1211211, the full board that the rule
    // test shows to have no line for either side.
    setBoard({"121121.", "2212122", "2121221", "2122111", "1211122", "1222112"}, true);
    h.tap(column(6).x, column(6).y);
    settle();
    EXPECT_EQ(cell(6, 0), 1);
    EXPECT_TRUE(c->gameOver);
    EXPECT_EQ(c->message(), "Draw!");
}

TEST_F(FourInARowTest, TapsBesideTheBoardDropIntoTheEdgeColumns) {
    struct Case {
        // The window is 1280 wide, so these points lie 5 pixels from its left and right edges, and
        // the nearest column is the one expected.
        float x;
        int column;
    } cases[] = {{5, 0}, {1275, 6}};
    for (const Case& k : cases) {
        // Each pass starts from an empty board with the player to move, since the previous tap
        // gave the turn to the computer.
        setBoard({".......", ".......", ".......", ".......", ".......", "......."}, true);
        h.tap(k.x, 360);
        settle();
        EXPECT_EQ(cell(k.column, 5), 1) << k.x;
    }
}

TEST_F(FourInARowTest, TheTurnLineSaysWhoseTurnItIs) {
    setBoard({".......", ".......", ".......", ".......", ".......", "......."}, false);
    h.step();
    EXPECT_EQ(c->turnText->text, "Red's turn");
    // Waits for the computer's piece to land. The turn passes to the player after that and the
    // text follows within the next frames.
    settle();
    h.step(2);
    EXPECT_EQ(c->turnText->text, "Your turn");
}

TEST_F(FourInARowTest, AFullColumnTakesNothingAndTheTurnStays) {
    // Column 0 is full, and its alternating pieces make no line that could end the game.
    setBoard({"2......", "1......", "2......", "1......", "2......", "1......"}, true);
    h.tap(column(0).x, column(0).y);
    h.step(5);
    EXPECT_TRUE(c->isPlayersTurn);
    EXPECT_FALSE(c->isDropping);
    // The piece must not slip into the neighbouring column either.
    EXPECT_EQ(cell(1, 5), 0);
    // The hovering piece is still there, so the next tap can use it.
    ASSERT_TRUE(c->gameObjectTurn);
    h.tap(column(1).x, column(1).y);
    settle();
    EXPECT_EQ(cell(1, 5), 1);
}

TEST_F(FourInARowTest, APieceFallsToTheBottomInAQuarterSecond) {
    setBoard({".......", ".......", ".......", ".......", ".......", "......."}, true);
    h.tap(column(2).x, column(2).y);
    // The drop has already begun when tap() returns, so one frame is taken off to get its start.
    // The loop below stops after a second at the latest, so a piece that never lands fails the
    // check and does not hang the test.
    const double droppedAt = h.world().time.time - h.world().time.deltaTime;
    while (c->isDropping && !c->isCheckingForWinner && h.world().time.time < droppedAt + 1) h.step();
    EXPECT_NEAR(h.world().time.time - droppedAt, 0.25, 0.05);
}

TEST(FourInARowStart, TooLongALineIsCutToTheBoard) {
    harness::Harness h;
    ASSERT_TRUE(h.load(Game_7::entry().buildIndex));
    auto* c = h.component<GameController>();
    // Set after the load but before the first frame, when the controller cuts it to the board.
    c->numPiecesToWin = 8;
    h.step();
    // The limit is the longer side of the board, 7 columns against 6 rows.
    EXPECT_EQ(c->numPiecesToWin, 7);
}

// The computer's column is drawn among the columns that are not full, whatever the seed.
TEST(FourInARowComputer, NeverPicksAFullColumn) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        // Each seed needs a harness of its own, so this test does without the fixture and repeats
        // by hand what setBoard() does.
        harness::Harness h(options(seed));
        ASSERT_TRUE(h.load(Game_7::entry().buildIndex));
        h.step();
        auto* c = h.component<GameController>();
        if (engine::GameObject* hovering = c->gameObjectTurn.get()) h.world().destroy(hovering);
        c->gameObjectTurn.reset();
        // Columns 0, 2 and 4 are full and 1, 3, 5 and 6 are empty. The pieces alternate, so no
        // line ends the game early.
        c->field = board({"1.2.1..", "2.1.2..", "1.2.1..", "2.1.2..", "1.2.1..", "2.1.2.."});
        c->isPlayersTurn = false;
        // Runs until the turn comes back to the player, or gives up after 120 frames.
        for (int i = 0; i < 120 && c->isPlayersTurn == false; ++i) h.step();
        const std::vector<int> free = c->GetPossibleMoves();
        int reds = 0;
        // A piece dropped into an empty column lands on row 5, so exactly one of the four free
        // columns must show a 2 there.
        for (int x : {1, 3, 5, 6}) reds += c->field[static_cast<size_t>(x)][5] == 2;
        EXPECT_EQ(reds, 1) << seed;
        // One piece does not fill a column of six, so all four stay open.
        EXPECT_EQ(free.size(), 4u);
    }
}

// Whole games against the computer: the player takes a winning column when it has one.
TEST(FourInARowGame, GamesPlayedToTheEndShowTheirResult) {
    int won = 0;
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        harness::Harness h(options(seed));
        ASSERT_TRUE(h.load(Game_7::entry().buildIndex));
        h.step();
        auto* c = h.component<GameController>();
        // The limit of 6000 frames only keeps a stuck game from running for ever. The assertion
        // after the loop reports it.
        for (int frame = 0; frame < 6000 && !c->gameOver; ++frame) {
            // A tap counts only when the player has the turn, a piece is hovering and nothing is
            // falling or being checked.
            if (c->isPlayersTurn && c->gameObjectTurn && !c->isDropping && !c->isCheckingForWinner) {
                int pick = -1;
                for (int x : c->GetPossibleMoves()) {
                    // The move is tried on a copy, so the controller's own board is untouched.
                    Field f = c->field;
                    // Searches upwards from the bottom for the first empty cell. It cannot run off
                    // the top, because the possible moves are columns that still have room.
                    int y = c->numRows - 1;
                    while (f[static_cast<size_t>(x)][static_cast<size_t>(y)] != 0) --y;
                    f[static_cast<size_t>(x)][static_cast<size_t>(y)] = 1;
                    // The first possible column is kept as a fallback. A column that wins replaces
                    // it and ends the search.
                    if (pick < 0 || Game_7::hasLine(f, 1, 4, true)) pick = x;
                    if (Game_7::hasLine(f, 1, 4, true)) break;
                }
                h.tapOn(h.find("Field")->child(pick * c->numRows));
            } else {
                // tapOn moves time on by itself, so a plain step is needed only when there is no
                // tap.
                h.step();
            }
        }
        for (int i = 0; i < 300 && c->isCheckingForWinner; ++i) h.step();
        ASSERT_TRUE(c->gameOver) << seed;
        // The lines are worked out from the final board, independently of the message they are
        // compared with.
        const bool blue = Game_7::hasLine(c->field, 1, 4, true), red = Game_7::hasLine(c->field, 2, 4, true);
        if (c->message() == "You Won!") {
            EXPECT_TRUE(blue) << seed;
            ++won;
        } else if (c->message() == "You Lose!") {
            EXPECT_TRUE(red) << seed;
        } else {
            EXPECT_EQ(c->message(), "Draw!") << seed;
            EXPECT_FALSE(blue || red);
            // A draw needs a full board as well as no line.
            EXPECT_FALSE(c->FieldContainsEmptyCell());
        }
    }
    // At least one win is asked for, so the winning branch above is known to have run.
    EXPECT_GE(won, 1);
}

TEST_F(FourInARowTest, PlayAgainReloadsOnceWhileTheFingerStaysDown) {
    setBoard({".......", ".......", ".......", ".......", ".......", "111...."}, true);
    h.tapOn(h.find("Field")->child(3 * c->numRows));
    settle();
    ASSERT_TRUE(c->gameOver);
    h.step();
    const engine::Vec2 again = h.screenPoint("PlayAgainButton").value();
    // The finger goes down and is not lifted until the end of the test.
    h.down(0, again.x, again.y);
    h.step(3);
    // The reload makes a new controller, so c from the fixture must not be used from here on.
    GameController* fresh = h.component<GameController>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->gameOver);
    EXPECT_EQ(h.world().activeScene()->buildIndex(), Game_7::entry().buildIndex);
    // A new board: at most the computer's first piece on it.
    int pieces = 0;
    for (const auto& column : fresh->field)
        for (int v : column) pieces += v != 0;
    EXPECT_LE(pieces, 1);
    h.step(30);
    // Half a minute of luck is not needed: after 30 more frames with the finger still down, the
    // same controller must be there, as a second reload would have replaced it.
    EXPECT_EQ(h.component<GameController>(), fresh);
    h.up(0, again.x, again.y);
}

TEST_F(FourInARowTest, TheHomeButtonGoesBackToTheHub) {
    setBoard({".......", ".......", ".......", ".......", ".......", "111...."}, true);
    h.tapOn(h.find("Field")->child(3 * c->numRows));
    settle();
    ASSERT_TRUE(c->gameOver);
    h.step();
    ASSERT_TRUE(h.tapOn("HomeButton"));
    h.step(2);
    // The hub is the scene with build index 0.
    EXPECT_EQ(h.world().activeScene()->buildIndex(), 0);
}

TEST(FourInARowLooks, TheHoverColourIsOnTheZeroToOneScale) {
    // The controller is built without a world, as only the default values of its fields are read.
    GameController c;
    EXPECT_FLOAT_EQ(c.btnPlayAgainHoverColor.r, 1.0f);
    // The colour is written with channels from 0 to 255, and 143 becomes about 0.561 on the scale
    // used here.
    EXPECT_FLOAT_EQ(c.btnPlayAgainHoverColor.g, 143.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.btnPlayAgainHoverColor.b, 4.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.btnPlayAgainHoverColor.a, 1.0f);
}

// A tall screen shows every tile of the hub at once.
TEST(FourInARowHub, OpensFromItsTile) {
    harness::Options o;
    o.height = 2600;
    harness::Harness h(o);
    h.wait(4.2f);
    // The tile has to be on the screen for the tap to reach it, which is why the window is made so
    // tall.
    ASSERT_TRUE(h.tapOn("HubCanvas/HomePanel/Viewport/Content/Game Add 7"));
    h.step(2);
    EXPECT_EQ(h.world().activeScene()->buildIndex(), Game_7::entry().buildIndex);
}

}  // namespace
