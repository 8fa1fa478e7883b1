#pragma once

#include <string>
#include <vector>

#include "engine/View.h"
#include "game/core/Forward.h"

namespace Tessal {

/// One square of the picture. Its pivot is its lower left corner.
class SlidingTile : public Component {
public:
    /// Shows the part of `sprite` that the puzzle gave it with ShowCell.
    void Initialize(const Sprite& sprite, int index, Vec2 tileSize, Vec2 startingPosition);
    /// Column and row count from the picture's lower left corner.
    void ShowCell(int column, int row, int puzzleSize);
    void MoveToPosition(Vec2 position, bool instant);
    void FireClick();
    void SetInteractable(bool interactable);

    /// Its cell in the solved picture.
    int index = 0;
    std::string uuid;

private:
    void OnCreate() override;
    Routine PlaceAtStart();

    Image image{this, "image"};
    Button button{this, "button"};

    Vec2 startingPosition;
    Vec2 tileSize;
    float startingX = 0;
    float startingY = 0;
};

/// A picture cut into a square grid of tiles, with one cell empty, shuffled for the player to slide back together.
class SlidingPuzzle : public Component {
public:
    void Initialize(const Sprite& sprite, int size);
    void OnAnyTileSelect(const Ref<SlidingTile>& tile);
    void OnAnyTileMovementComplete(const Ref<SlidingTile>& tile);
    bool CorrectAnswer() const;

    int NumPuzzlePieces() const { return puzzleSize * puzzleSize - 1; }
    int EmptyIndex() const;
    /// Row, then column.
    std::pair<int, int> GetRowColumnForIndex(int index) const { return {index / puzzleSize, index % puzzleSize}; }
    Vec2 CellPosition(int index) const;
    /// Cell by cell, an empty Ref for the empty one.
    const std::vector<Ref<SlidingTile>>& Tiles() const { return tiles; }
    void EnableValidTiles();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine Shuffle();
    void DisableAllTiles();
    std::string LayoutText() const;

    Setting<Sprite> testSprite{this, "testSprite"};
    Setting<std::string> slidingTileTemplate{this, "slidingTileTemplate", "SlidingTile"};
    SceneObject slidingTileParent{this, "slidingTileParent"};
    Setting<float> tileMargin{this, "tileMargin", 10.f};

    Sprite fullSprite;
    std::vector<Ref<SlidingTile>> tiles;
    std::vector<Ref<SlidingTile>> correctTileLayout;
    int puzzleSize = 0;
    float tileSize = 0;
    bool initialized = false;
};

}  // namespace Tessal
