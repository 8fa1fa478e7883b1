/*
 * Opens the two by two sliding puzzle and checks its layout, which tiles take taps, and when the
 * picture counts as solved. The tests read the tile list by cell, where the empty cell holds a
 * null reference, while a tile's own index names its place in the picture. They then tap tiles
 * like a player and wait for each slide to end before measuring.
 */
#include <algorithm>
#include <cstdlib>

#include "game/camp/puzzle/SlidingPuzzle.h"
#include "support/GameTest.h"

namespace Tessal {
namespace {

class SlidingPuzzleTest : public GameTest {
protected:
    void SetUp() override { LaunchToTitle(); }

    Ref<SlidingPuzzle> Open() {
        const Ref<SlidingPuzzle> puzzle = Instantiate<SlidingPuzzle>(App::OverlayParent());
        RunSeconds(0.5);
        return puzzle;
    }

    /// The tiles that take taps, by their cells in the picture.
    static std::vector<int> Tappable(const Ref<SlidingPuzzle>& puzzle) {
        std::vector<int> indices;
        for (const Ref<SlidingTile>& tile : puzzle->Tiles()) {
            if (tile && tile->self.As<Button>().IsInteractable()) indices.push_back(tile->index);
        }
        // Sorted because the tiles are listed by cell, while the test compares them by index with
        // another sorted list.
        std::ranges::sort(indices);
        return indices;
    }

    // Finds the cell where a tile lies now, skipping the empty one; -1 means that no tile has this
    // index.
    static int CellOf(const Ref<SlidingPuzzle>& puzzle, int index) {
        const auto& tiles = puzzle->Tiles();
        for (int cell = 0; cell < static_cast<int>(tiles.size()); ++cell) {
            if (tiles[cell] && tiles[cell]->index == index) return cell;
        }
        return -1;
    }
};

TEST_F(SlidingPuzzleTest, TilesFillTheBoardBetweenMargins) {
    const Ref<SlidingPuzzle> puzzle = Open();
    // The board is 760 wide: two tiles of 365 with three margins of 10.
    EXPECT_EQ(puzzle->CellPosition(0), (Vec2{10, 10}));
    EXPECT_EQ(puzzle->CellPosition(1), (Vec2{385, 10}));
    EXPECT_EQ(puzzle->CellPosition(3), (Vec2{385, 385}));
    for (const Ref<SlidingTile>& tile : puzzle->Tiles()) {
        if (tile) EXPECT_EQ(tile->self.Offset(), puzzle->CellPosition(CellOf(puzzle, tile->index)));
    }
}

TEST_F(SlidingPuzzleTest, OnlyTheEmptyCellsNeighboursSlideAndOnlyTheWholePictureIsSolved) {
    const Ref<SlidingPuzzle> puzzle = Open();
    int unsolvedWithEmptyLast = 0;
    // Going round the board visits three orders with the empty cell last, of which one at most is the picture.
    for (int move = 0; move < 12; ++move) {
        const int empty = puzzle->EmptyIndex();
        const auto [emptyRow, emptyColumn] = puzzle->GetRowColumnForIndex(empty);
        std::vector<int> beside;
        for (int cell = 0; cell < 4; ++cell) {
            const auto [row, column] = puzzle->GetRowColumnForIndex(cell);
            // A distance of exactly 1 leaves out the empty cell itself (0) and the diagonal one
            // (2), so the tile read next is not null.
            if (std::abs(row - emptyRow) + std::abs(column - emptyColumn) == 1) {
                beside.push_back(puzzle->Tiles()[cell]->index);
            }
        }
        std::ranges::sort(beside);
        ASSERT_EQ(Tappable(puzzle), beside);
        if (puzzle->CorrectAnswer()) EXPECT_EQ(empty, 3);
        if (empty == 3 && !puzzle->CorrectAnswer()) ++unsolvedWithEmptyLast;

        // Even moves take the tile from the other column, odd moves the one from the other row.
        // From empty cell 3 the next cells are 2, 0, 1 and 3 again, so twelve moves make three
        // rounds.
        const int next = move % 2 == 0 ? emptyRow * 2 + (1 - emptyColumn) : (1 - emptyRow) * 2 + emptyColumn;
        const Ref<SlidingTile> tile = puzzle->Tiles()[next];
        Tap(tile->self);
        // The slide needs time to finish, or the offset below would be read on the way.
        RunSeconds(0.4);
        EXPECT_EQ(puzzle->Tiles()[empty], tile);
        EXPECT_EQ(tile->self.Offset(), puzzle->CellPosition(empty));
    }
    EXPECT_GE(unsolvedWithEmptyLast, 2);
}

}  // namespace
}  // namespace Tessal
