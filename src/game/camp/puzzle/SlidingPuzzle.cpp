/*
 * Cuts a picture into tiles, shuffles them and slides a tapped one into the empty cell. A tile's
 * place in the tiles list is its cell, and an empty Ref marks the gap; correctTileLayout holds the
 * order in which they were made. Initialize creates the tiles, then Shuffle waits, moves them and
 * enables those beside the gap. A tap travels as a camp event from the tile to the puzzle, which
 * updates the list at once while the tile is still sliding.
 */
#include "game/camp/puzzle/SlidingPuzzle.h"

#include <cstdlib>

#include "base/Log.h"
#include "base/Random.h"
#include "game/core/events/CampEvents.h"

namespace Tessal {
namespace {

constexpr float SlideSeconds = 0.35f;
// Has to outlast the end of frame that PlaceAtStart waits for: a shuffled move made sooner would
// use an origin not yet measured, and PlaceAtStart would then undo it.
constexpr float ShuffleDelay = 0.25f;
constexpr int TestPuzzleSize = 2;

/// Only for telling tiles apart in the log.
std::string NewUuid() {
    std::string text;
    for (int i = 0; i < 32; ++i) text += "0123456789abcdef"[Random::Range(0, 16)];
    return text;
}

}  // namespace

TESSAL_COMPONENT(SlidingTile);
TESSAL_COMPONENT(SlidingPuzzle);

void SlidingTile::OnCreate() {
    button.OnTap(this, &SlidingTile::FireClick);
}

void SlidingTile::ShowCell(int column, int row, int puzzleSize) {
    self.Set("columns", puzzleSize);
    self.Set("column", column);
    self.Set("row", row);
}

void SlidingTile::Initialize(const Sprite& sprite, int tileIndex, Vec2 size, Vec2 position) {
    Log::Info("Tile size: ({}, {}) startingPosition: ({}, {})", size.x, size.y, position.x, position.y);
    image.SetSprite(sprite);
    index = tileIndex;
    startingPosition = position;
    tileSize = size;
    uuid = NewUuid();
    StartRoutine(PlaceAtStart());
}

Routine SlidingTile::PlaceAtStart() {
    self.SetSize(tileSize);
    co_await EndOfFrame();
    // This offset becomes the origin of every later move, so it is read after the layout and
    // before the first move changes it.
    const Vec2 laidOut = self.Offset();
    startingX = laidOut.x;
    startingY = laidOut.y;
    MoveToPosition(startingPosition, true);
}

void SlidingTile::MoveToPosition(Vec2 position, bool instant) {
    const Vec2 target{position.x + startingX, position.y + startingY};
    self.OffsetTo(target, instant ? 0 : SlideSeconds).SetEase(Ease::OutQuint).OnComplete(this, [this] {
        CampEvents::FireSlidingTileMoveComplete(this);
    });
}

void SlidingTile::FireClick() {
    CampEvents::FireSlidingTileSelect(this);
}

void SlidingTile::SetInteractable(bool interactable) {
    button.SetInteractable(interactable);
}

void SlidingPuzzle::OnCreate() {
    Subscribe(CampEvents::OnSlidingTileSelect, &SlidingPuzzle::OnAnyTileSelect);
    Subscribe(CampEvents::OnSlidingTileMoveComplete, &SlidingPuzzle::OnAnyTileMovementComplete);
}

void SlidingPuzzle::OnStart() {
    // The test picture appears only if Initialize was not called before the start.
    if (!initialized) Initialize(testSprite, TestPuzzleSize);
}

void SlidingPuzzle::Initialize(const Sprite& sprite, int size) {
    initialized = true;
    fullSprite = sprite;
    puzzleSize = size;
    tiles.clear();
    correctTileLayout.clear();
    slidingTileParent.DestroyChildren();
    // Margins lie between the tiles and at both edges, one more than there are columns: a width of
    // 400, a margin of 10 and a size of 3 give (400 - 40) / 3 = 120.
    tileSize = (slidingTileParent.Size().x - tileMargin * static_cast<float>(size + 1)) / static_cast<float>(size);

    for (int i = 0; i < NumPuzzlePieces(); ++i) {
        const Ref<SlidingTile> tile = Instantiate<SlidingTile>(*slidingTileTemplate, slidingTileParent);
        const auto [row, column] = GetRowColumnForIndex(i);
        tile->ShowCell(column, row, size);
        tile->Initialize(fullSprite, i, {tileSize, tileSize}, CellPosition(i));
        tiles.push_back(tile);
        correctTileLayout.push_back(tile);
    }
    // The gap starts in the last cell: with a size of 3 the tiles fill cells 0 to 7 and cell 8 is
    // empty. Both lists need it, or they could never be equal.
    tiles.emplace_back();
    correctTileLayout.emplace_back();
    StartRoutine(Shuffle());
}

// With a size of 3, tiles of 120 and a margin of 10, index 5 is row 1, column 2, which gives x =
// 240 + 30 = 270 and y = 120 + 20 = 140.
Vec2 SlidingPuzzle::CellPosition(int index) const {
    const auto [row, column] = GetRowColumnForIndex(index);
    return {tileSize * static_cast<float>(column) + tileMargin * static_cast<float>(column + 1),
            tileSize * static_cast<float>(row) + tileMargin * static_cast<float>(row + 1)};
}

int SlidingPuzzle::EmptyIndex() const {
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        if (!tiles[i]) return i;
    }
    // Before Initialize the list has no cells and so no gap.
    return -1;
}

Routine SlidingPuzzle::Shuffle() {
    co_await Seconds(ShuffleDelay);
    // Any order may come out, even the solved one or one that no slides can solve.
    Random::Shuffle(tiles);
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        if (tiles[i]) tiles[i]->MoveToPosition(CellPosition(i), true);
    }
    DisableAllTiles();
    EnableValidTiles();
    Log::Info("Shuffled: {}", LayoutText());
}

void SlidingPuzzle::DisableAllTiles() {
    for (const Ref<SlidingTile>& tile : tiles) {
        if (tile) tile->SetInteractable(false);
    }
}

void SlidingPuzzle::EnableValidTiles() {
    const auto [emptyRow, emptyColumn] = GetRowColumnForIndex(EmptyIndex());
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        if (!tiles[i]) continue;
        const auto [row, column] = GetRowColumnForIndex(i);
        // Diagonal cells fail both tests. In a grid of size 3 with the gap at 4, cells 1, 3, 5 and
        // 7 are enabled; with the gap at 8, only 5 and 7.
        const bool besideInColumn = column == emptyColumn && std::abs(row - emptyRow) < 2;
        const bool besideInRow = row == emptyRow && std::abs(column - emptyColumn) < 2;
        if (besideInColumn || besideInRow) tiles[i]->SetInteractable(true);
    }
}

void SlidingPuzzle::OnAnyTileSelect(const Ref<SlidingTile>& tile) {
    DisableAllTiles();
    // The order matters: the gap is found while there is only one, then the tile's old cell is
    // cleared, and only then is the tile put in. Clearing last would empty the new cell as well.
    const int empty = EmptyIndex();
    tile->MoveToPosition(CellPosition(empty), false);
    for (Ref<SlidingTile>& cell : tiles) {
        if (cell == tile) cell = nullptr;
    }
    tiles[empty] = tile;
    EnableValidTiles();
}

void SlidingPuzzle::OnAnyTileMovementComplete(const Ref<SlidingTile>&) {
    Log::Info("Layout: {}", LayoutText());
    Log::Info("Is correct: {}", CorrectAnswer());
}

bool SlidingPuzzle::CorrectAnswer() const {
    // The gap counts too: the tiles must be in their first order and the last cell empty.
    return tiles == correctTileLayout;
}

std::string SlidingPuzzle::LayoutText() const {
    std::string text;
    for (const Ref<SlidingTile>& tile : tiles) text += (text.empty() ? "" : " ") + (tile ? tile->uuid : "null");
    return text;
}

}  // namespace Tessal
