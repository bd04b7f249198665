#pragma once
// Four in a row against the computer: the board, the turns, the falling pieces, the line
// test and the end screen with its play-again and home buttons.
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/ui/text_view.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/schedule/routine.h"
#include "games/four-in-a-row/board.h"

namespace Game_7 {

class GameController : public engine::Component {
public:
    int numRows = 6;
    int numColumns = 7;
    int numPiecesToWin = 4;
    bool allowDiagonally = true;
    float dropTime = 4.0f;
    engine::Prefab pieceRed, pieceBlue, pieceField;
    engine::Ref<engine::GameObject> winningText;
    std::string playerWonText = "You Won!";
    std::string playerLoseText = "You Lose!";
    std::string drawText = "Draw!";
    engine::Ref<engine::GameObject> btnPlayAgain, btnHome;
    bool btnPlayAgainTouching = false;
    engine::Color btnPlayAgainOrigColor;
    // Orange (255, 143, 4) on the 0-to-1 scale materials use.
    engine::Color btnPlayAgainHoverColor{255.0f / 255.0f, 143.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    engine::Ref<engine::GameObject> gameObjectField;  // the "Field" object
    engine::Ref<engine::GameObject> gameObjectTurn;   // the hovering piece
    Field field;
    bool isPlayersTurn = true;
    bool isLoading = true;
    bool isDropping = false;
    bool mouseButtonPressed = false;
    bool gameOver = false;
    bool isCheckingForWinner = false;
    // The landing clack and the end-of-game sounds.
    engine::ClipPtr landClip, wonClip, lostClip;
    // Whose turn it is, in words under the bar ("Your turn" / "Red's turn").
    engine::Ref<engine::TextView> turnText;
    // The cells (column, row) of the line that ended the game; empty otherwise. Its pieces
    // pulse so the line shows past the result card.
    std::vector<std::pair<int, int>> winningLine;

    void start() override;
    void update() override;

    void CreateField();
    engine::GameObject* SpawnPiece();
    std::vector<int> GetPossibleMoves() const;
    engine::Routine dropPiece(engine::Ref<engine::GameObject> gObject);
    engine::Routine Won();
    bool FieldContainsEmptyCell() const;
    void UpdatePlayAgainButton();

    // The text shown by winningText ("" before the game ends).
    std::string message() const;
    void dumpFields(nlohmann::json& fields) const override;

private:
    void setButtonColor(engine::Color color);
    void markWinningLine(int x, int y, int direction);
    void showTurn();
    float pointerX() const;
    float lastPointerX_ = 3.0f;
};

}  // namespace Game_7
