/*
 * Plays a line-up game on a grid between the player and an opponent that picks a random open
 * column. update() acts as a gate: it spawns a hovering piece, starts dropPiece for it, and stands
 * still while Won looks for a line; then the turn passes. The flags isLoading, isDropping,
 * isCheckingForWinner and gameOver hold that order together. The `field` array (0 empty, 1 player,
 * 2 opponent) is the truth for every rule, while the scene objects only show it.
 */
#include "games/four-in-a-row/GameController.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/art/palette.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/quat.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tween.h"
#include "kit/kit.h"

namespace Game_7 {

namespace {

void show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->setActive(on);
}

bool beganThisFrame(const std::vector<engine::Touch>& touches) {
    for (const engine::Touch& t : touches)
        if (t.phase == engine::TouchPhase::Began) return true;
    return false;
}

}  // namespace

void GameController::start() {
    // A line longer than the longer side could never fit: 9 asked for on 7 columns by 6 rows
    // becomes 7.
    numPiecesToWin = std::min(numPiecesToWin, std::max(numRows, numColumns));
    // Until the first touch, pieces hover over the middle: column 3 of 7.
    lastPointerX_ = static_cast<float>(numColumns - 1) * 0.5f;
    CreateField();
    isPlayersTurn = random().intInclusive(0, 1) == 1;
    // Remembers the resting colour so that hovering can be undone. The search includes inactive
    // objects because CreateField has just hidden the button.
    if (engine::GameObject* button = btnPlayAgain.get())
        if (auto* renderer = button->getComponentInChildren<engine::MeshRenderer>(true); renderer && renderer->material)
            btnPlayAgainOrigColor = renderer->material->color;
}

// Puts the board back to empty and centres the camera and the result objects on it. isLoading
// keeps update() out meanwhile.
void GameController::CreateField() {
    show(winningText, false);
    show(btnPlayAgain, false);
    show(btnHome, false);
    isLoading = true;

    // Renamed and hidden before it is destroyed, so that a later search for "Field" finds the new
    // board even if the old object lingers.
    if (engine::GameObject* old = world().find("Field")) {
        old->name = "Field (old)";
        old->setActive(false);
        world().destroy(old);
    }
    engine::GameObject* board = world().createObject("Field");
    gameObjectField = board->ref();

    // Indexed as field[column][row], with row 0 at the top.
    field.assign(static_cast<size_t>(numColumns), std::vector<int>(static_cast<size_t>(numRows), 0));
    // Rows grow downward while world y grows upward, so row r sits at y = -r. The drop and the
    // winning-line search rely on the same mapping.
    for (int x = 0; x < numColumns; ++x)
        for (int y = 0; y < numRows; ++y)
            world().instantiate(pieceField, {static_cast<float>(x), static_cast<float>(-y), -1}, engine::Quat::identity(),
                                board);
    gameOver = false;
    isLoading = false;

    // The middle of the cell centres: 7 columns by 6 rows give (3, -2.5).
    const float cx = static_cast<float>(numColumns - 1) * 0.5f;
    const float cy = -static_cast<float>(numRows - 1) * 0.5f;
    if (engine::Camera* camera = engine::Camera::main(world())) {
        engine::Transform& t = camera->transform();
        t.setPosition({cx, cy, t.position().z});
    }
    // The result sits above the board, where the hovering piece was, clear of every line.
    if (engine::GameObject* text = winningText.get())
        text->transform().setPosition({cx, 1.12f, text->transform().position().z});
    // The home button borrows this depth, so both buttons lie in one plane; without a play-again
    // button it is 0.
    float buttonZ = 0;
    if (engine::GameObject* again = btnPlayAgain.get()) {
        buttonZ = again->transform().position().z;
        again->transform().setPosition({cx, cy - 1, buttonZ});
    }
    // Works out 1.5 units below the play-again button for any row count: -3.5 and -5 with 6 rows.
    if (engine::GameObject* home = btnHome.get())
        home->transform().setPosition({cx, -static_cast<float>(numRows) * 0.5f - 2, buttonZ});
}

float GameController::pointerX() const { return lastPointerX_; }

void GameController::update() {
    // Won sets gameOver before it lowers isCheckingForWinner, so the end screen waits until the
    // whole check is done.
    if (isLoading || isCheckingForWinner) return;
    showTurn();
    if (gameOver) {
        show(winningText, true);
        show(btnPlayAgain, true);
        show(btnHome, true);
        UpdatePlayAgainButton();
        return;
    }
    const std::vector<engine::Touch> touches = kit::sceneTouches(world());
    // Without a finger down the last position stays, so the piece keeps hovering where it was
    // left.
    if (!touches.empty())
        if (engine::Camera* camera = engine::Camera::main(world()))
            lastPointerX_ = camera->screenToWorldPoint(engine::Vec3(touches.back().position, 0)).x;

    if (!gameObjectTurn) {
        // The drop that just landed hands the turn over when it ends; spawn after that.
        if (isDropping) return;
        engine::GameObject* piece = SpawnPiece();
        // A failed spawn leaves the reference empty, and the next frame tries again.
        gameObjectTurn = piece ? piece->ref() : engine::Ref<engine::GameObject>();
        return;
    }
    if (isPlayersTurn) {
        // Clamped but not rounded: the piece slides freely and dropPiece picks the column.
        const float x = std::clamp(pointerX(), 0.0f, static_cast<float>(numColumns - 1));
        gameObjectTurn->transform().setPosition({x, 1, 0});
        // Only a new touch drops, so holding a finger down does not play turn after turn. The
        // isDropping test is needed because gameObjectTurn stays set during the fall.
        if (beganThisFrame(touches) && !isDropping) {
            mouseButtonPressed = true;
            startRoutine(dropPiece(gameObjectTurn));
        } else {
            mouseButtonPressed = false;
        }
    } else if (!isDropping) {
        // The opponent's column was already chosen in SpawnPiece, so its piece drops without
        // waiting for input.
        startRoutine(dropPiece(gameObjectTurn));
    }
}

// Creates the hovering piece for the side to move: the player's at the pointer, the opponent's
// over a random column with room. With no column open the opponent's also stays at the pointer.
engine::GameObject* GameController::SpawnPiece() {
    float x = pointerX();
    const engine::Prefab* look = &pieceBlue;
    if (!isPlayersTurn) {
        look = &pieceRed;
        const std::vector<int> moves = GetPossibleMoves();
        if (!moves.empty())
            x = static_cast<float>(moves[static_cast<size_t>(random().intExclusive(0, static_cast<int>(moves.size())))]);
    }
    x = std::clamp(x, 0.0f, static_cast<float>(numColumns - 1));
    return world().instantiate(*look, {x, 1, 0}, engine::Quat::identity());
}

std::vector<int> GameController::GetPossibleMoves() const {
    std::vector<int> moves;
    for (int x = 0; x < numColumns; ++x)
        for (int y = numRows - 1; y >= 0; --y)
            if (field[static_cast<size_t>(x)][static_cast<size_t>(y)] == 0) {
                moves.push_back(x);
                // One free cell is enough, so each open column is listed once, in rising order.
                break;
            }
    return moves;
}

// Takes the reference by value: callers pass gameObjectTurn, which is reset before the routine
// ends, and the copy still names the hovering piece.
engine::Routine GameController::dropPiece(engine::Ref<engine::GameObject> gObject) {
    isDropping = true;
    engine::GameObject* hovering = gObject.get();
    if (!hovering) {
        isDropping = false;
        co_return;
    }
    engine::Vec3 start = hovering->transform().position();
    // Goes to the nearest column: 2.6 gives 3. In the default rounding mode an exact half goes to
    // the even one, so 2.5 gives 2.
    const int x = std::clamp(static_cast<int>(std::nearbyint(start.x)), 0, numColumns - 1);
    start.x = static_cast<float>(x);
    int h = -1;
    // Searches from the bottom row up, so h is the lowest free cell; -1 means the column is full.
    for (int i = numRows - 1; i >= 0; --i)
        if (field[static_cast<size_t>(x)][static_cast<size_t>(i)] == 0) {
            h = i;
            break;
        }
    if (h < 0) {
        // A full column takes nothing; the same side tries again.
        isDropping = false;
        co_return;
    }
    // The cell is taken before the animation starts, so the array is already right when Won reads
    // it.
    field[static_cast<size_t>(x)][static_cast<size_t>(h)] = isPlayersTurn ? 1 : 2;
    const engine::Vec3 end{static_cast<float>(x), static_cast<float>(-h), start.z};

    // A copy does the falling while the hovering piece turns invisible. That piece still fills
    // gameObjectTurn, which keeps update() from spawning another.
    engine::GameObject* copy = world().instantiate(isPlayersTurn ? pieceBlue : pieceRed, start, engine::Quat::identity());
    engine::Ref<engine::GameObject> falling = copy->ref();
    for (auto* renderer : hovering->getComponentsInChildren<engine::Renderer>(true)) renderer->setEnabled(false);
    const float dist = engine::Vec3::distance(start, end);
    float t = 0;
    while (t < 1) {
        // dropTime is a rate, so larger is faster. With 6 rows a fall to the bottom covers 6 units
        // and gets factor 1, one to the top row covers 1 unit and gets factor 6. The factor never
        // goes below 1, so the loop ends as long as time advances and dropTime is positive.
        t += time().deltaTime * dropTime * (static_cast<float>(numRows) - dist + 1);
        if (engine::GameObject* f = falling.get()) f->transform().setPosition(engine::Vec3::lerp(start, end, std::min(t, 1.0f)));
        co_await engine::NextFrame{};
    }
    // Must come before Won: markWinningLine looks for pieces among the board's children, and
    // CreateField removes them along with the board.
    if (engine::GameObject* f = falling.get()) f->setParent(gameObjectField.get());
    if (engine::GameObject* old = gObject.get()) world().destroy(old);
    gameObjectTurn.reset();
    kit::playEffect(landClip);

    // The wait relies on Won raising isCheckingForWinner as soon as it starts. The turn changes
    // only afterwards, because Won reads isPlayersTurn to know who moved.
    startRoutine(Won());
    co_await engine::WaitWhile{[this] { return isCheckingForWinner; }};
    isPlayersTurn = !isPlayersTurn;
    // Lowered last, so update() cannot spawn a piece for the side that has just played.
    isDropping = false;
}

// Lines are read from the board array: one frame per piece of the mover looked at, and
// one at the end of each column, as the board is walked.
engine::Routine GameController::Won() {
    isCheckingForWinner = true;
    const int mover = isPlayersTurn ? 1 : 2;
    for (int x = 0; x < numColumns; ++x) {
        bool found = false;
        for (int y = 0; y < numRows; ++y) {
            if (field[static_cast<size_t>(x)][static_cast<size_t>(y)] != mover) continue;
            // Each of the mover's pieces is tried as the start of a line; a result of 0 or more is
            // an index into kDirections.
            if (const int d = lineDirection(field, x, y, mover, numPiecesToWin, allowDiagonally); d >= 0) {
                gameOver = true;
                markWinningLine(x, y, d);
                found = true;
                co_await engine::NextFrame{};
                // Ends this column only. Later columns are still searched, and winningLine keeps
                // the last line found.
                break;
            }
            co_await engine::NextFrame{};
        }
        if (!found) co_await engine::NextFrame{};
    }
    std::string result;
    if (gameOver) {
        result = mover == 1 ? playerWonText : playerLoseText;
        kit::playEffect(mover == 1 ? wonClip : lostClip);
    } else if (!FieldContainsEmptyCell()) {
        // A full board without a line is a draw, and shares the losing sound.
        gameOver = true;
        result = drawText;
        kit::playEffect(lostClip);
    }
    // The text object is still hidden here; update() shows it once the check is over.
    if (gameOver)
        if (engine::GameObject* text = winningText.get())
            if (auto* mesh = text->getComponent<engine::TextMesh>()) mesh->text = result;
    // Lowered after the result is written, since this releases both dropPiece and update().
    isCheckingForWinner = false;
}

void GameController::markWinningLine(int x, int y, int direction) {
    winningLine.clear();
    const Direction d = kDirections[direction];
    // Steps from the starting cell: (2, 5) with a step of (1, 0) and a length of 4 gives columns 2
    // to 5 of row 5.
    for (int i = 0; i < numPiecesToWin; ++i) winningLine.emplace_back(x + d.dx * i, y + d.dRow * i);
    engine::GameObject* board = gameObjectField.get();
    if (!board) return;
    // Pieces are matched by position, as the array holds no objects. Cells share those x and y
    // values, so they are left out by name, and adding the row to p.y works because y is the
    // negative row. The pulse repeats without end.
    for (const auto& child : board->children()) {
        const engine::Vec3 p = child->transform().position();
        for (const auto& [cx, cy] : winningLine)
            if (child->name != "Cell(Clone)" && std::fabs(p.x - static_cast<float>(cx)) < 0.1f &&
                std::fabs(p.y + static_cast<float>(cy)) < 0.1f) {
                engine::tween::scaleTo(child.get(), {1.18f, 1.18f, 1.18f}, 0.45f)
                    .setEase(engine::Ease::InOutSine)
                    .setLoops(-1, engine::LoopType::PingPong);
            }
    }
}

void GameController::showTurn() {
    engine::TextView* text = turnText.get();
    if (!text) return;
    text->text = gameOver ? "" : isPlayersTurn ? "Your turn" : "Red's turn";
    text->color = isPlayersTurn ? engine::palette::ocean : engine::palette::coral;
}

bool GameController::FieldContainsEmptyCell() const {
    for (const auto& column : field)
        for (int cell : column)
            if (cell == 0) return true;
    return false;
}

void GameController::setButtonColor(engine::Color color) {
    if (engine::GameObject* button = btnPlayAgain.get())
        if (auto* renderer = button->getComponentInChildren<engine::MeshRenderer>(true); renderer && renderer->material)
            renderer->material->color = color;
}

// Handles both end-screen buttons by casting a ray through the pointer. Objects are compared by
// name, so the two buttons need different names.
void GameController::UpdatePlayAgainButton() {
    engine::Camera* camera = engine::Camera::main(world());
    if (!camera) return;
    const std::vector<engine::Touch> touches = kit::sceneTouches(world());
    const bool touching = !touches.empty();
    const bool pressed = beganThisFrame(touches);
    // With no finger down the plain pointer position is used, so a mouse can light the button by
    // hovering.
    const engine::Vec2 pointer = touching ? touches.back().position : world().system<engine::Input>().pointerPosition();
    const engine::RaycastHit hit = world().system<engine::Physics3D>().raycast(camera->screenPointToRay(pointer));
    engine::GameObject* hitObject = hit ? hit.gameObject() : nullptr;
    engine::GameObject* again = btnPlayAgain.get();
    engine::GameObject* home = btnHome.get();
    if (hitObject && again && hitObject->name == again->name) {
        setButtonColor(btnPlayAgainHoverColor);
        // Also accepts a finger that slides onto the button. The flag lets a held finger trigger
        // this once, and it is lowered when no touch is left.
        if (pressed || (touching && !btnPlayAgainTouching)) {
            btnPlayAgainTouching = true;
            if (engine::Scene* scene = world().activeScene()) world().loadScene(scene->name());
        }
    } else if (hitObject && home && hitObject->name == home->name && (pressed || touching)) {
        world().loadScene(0);
    }
    if (!hitObject) setButtonColor(btnPlayAgainOrigColor);
    if (!touching) btnPlayAgainTouching = false;
}

// Empty until the game is over, so text left in the mesh is not reported early.
std::string GameController::message() const {
    const engine::GameObject* text = winningText.get();
    const auto* mesh = text ? text->getComponent<engine::TextMesh>() : nullptr;
    return gameOver && mesh ? mesh->text : std::string();
}

void GameController::dumpFields(nlohmann::json& fields) const {
    nlohmann::json rows = nlohmann::json::array();
    // Writes the board as one string per row, top first: "0012000" has a player's piece in column
    // 2 and an opponent's in column 3. The emptiness test covers a call before CreateField has
    // sized the array.
    for (int y = 0; y < numRows && !field.empty(); ++y) {
        std::string row;
        for (int x = 0; x < numColumns; ++x) row += static_cast<char>('0' + field[static_cast<size_t>(x)][static_cast<size_t>(y)]);
        rows.push_back(row);
    }
    fields["field"] = rows;
    fields["numPiecesToWin"] = numPiecesToWin;
    fields["allowDiagonally"] = allowDiagonally;
    fields["isPlayersTurn"] = isPlayersTurn;
    fields["isDropping"] = isDropping;
    fields["isCheckingForWinner"] = isCheckingForWinner;
    fields["gameOver"] = gameOver;
    fields["winningText"] = message();
    nlohmann::json line = nlohmann::json::array();
    for (const auto& [x, y] : winningLine) line.push_back({x, y});
    fields["winningLine"] = line;
    const engine::Color c = btnPlayAgainHoverColor;
    fields["btnPlayAgainHoverColor"] = {c.r, c.g, c.b, c.a};
}

}  // namespace Game_7
