/*
 * Checks how the center is built up and altered: where objects may stand, what removing and moving
 * them leaves behind, which combos result, and how the shell, the deck and the build hints follow.
 * The tests lay out a few cells with `put`, act through the center, then look at cells, result
 * codes, prices or the positions of drawn pieces. Where nothing may change, they compare the bytes
 * of the saved record before and after. One test takes many random steps, and relies on
 * `findBreach` and a reload instead of expected layouts.
 */
#include "model/center_fixture.h"

#include <random>

namespace kelvaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Choice = GameCenter::RemoveChoice;
using Removal = GameCenter::RemoveResult;
using Move = GameCenter::MoveResult;

class CenterBuilding : public CenterFixture {
protected:
    /// What the combos add to the price of each machine on a floor, from left to right.
    std::vector<int> bonuses(int row) const {
        std::vector<int> result;
        // A wide machine is found in several cells but counted once, at the cell whose column is
        // the machine's own. Subtracting the common base price leaves the sum of its combo
        // bonuses.
        for (const CenterGrid* cell : center->cells) {
            if (cell->row == row && cell->hasGame() && cell->game->col == cell->col) {
                result.push_back(cell->game->getFinalPrice() - kPlayPrice);
            }
        }
        return result;
    }

    /// Gives the frame a width of its own, by which `findPieces` knows it.
    float defineFrame(std::string_view name) {
        // Counting up before use makes the widths 1, 2, 3 and so on, so two frames defined in one
        // test never share one. A frame has to be defined before the pieces that use it are built.
        engine.getTextures().addFrame(name, "none.png", {0, 0, ++lastWidth_, 1});
        return lastWidth_;
    }

    std::vector<Point> findPieces(float frame) const {
        std::vector<Point> places;
        // The pieces looked for are children of the center's first child. Exact comparison of the
        // widths works because they are small whole numbers.
        for (const Node* piece : center->getChildren().front()->getChildren()) {
            if (piece->getContentSize().width == frame) {
                places.push_back(piece->getPosition());
            }
        }
        return places;
    }

private:
    float lastWidth_ = 0;
};

TEST_F(CenterBuilding, FindsTheCellUnderAPoint) {
    // A cell is 32 wide and 48 high, centred on its column but starting at the bottom of its row:
    // column 0 covers -16 up to, but not including, 16. With 18 columns and 20 rows the grid ends
    // at x = 17 * 32 + 16 = 560 and y = 20 * 48 = 960. The last point is too large for an int, so
    // it has to be turned away before any conversion.
    const std::pair<Point, std::optional<Grid>> cases[] = {
        {{-16, 0}, Grid{0, 0}}, {{15.9f, 47.9f}, Grid{0, 0}},
        {{16, 48}, Grid{1, 1}}, {{-16.5f, 10}, {}},
        {{0, -1}, {}},          {{560, 0}, {}},
        {{0, 960}, {}},         {{1e30f, 1e30f}, {}},
    };
    for (const auto& [point, cell] : cases) {
        EXPECT_EQ(center->getGridForPosition(point), cell) << point.x << ", " << point.y;
    }
}

TEST_F(CenterBuilding, ASecondTapOnACellConfirmsIt) {
    struct Taps : GameCenterGridMenuDelegate {
        void menuGridSelected1Callback(CenterGrid*) override { heard += '1'; }
        void menuGridSelected2Callback(CenterGrid*) override { heard += '2'; }
        std::string heard;
    } taps;
    center->setGridMenuDelegate(&taps);
    // The very first tap is already a confirmation, as a new center behaves as if (0, 0) had been
    // tapped before. A confirmed cell stays selected, so the third tap on (2, 5) confirms again.
    for (const Grid cell : {Grid{0, 0}, {2, 5}, {2, 5}, {2, 5}, {3, 5}}) {
        center->centerGridClickedCallback(center->getGrid(cell.row, cell.col));
    }
    EXPECT_EQ(taps.heard, "21221");
}

TEST_F(CenterBuilding, BuildModeHintsFollowWhatIsBuilt) {
    // One character for each of the columns 3 to 7: a blank for a hidden cell, a dot for a white
    // one and a plus for a tinted one. Column 3 stays blank because the building starts at column
    // 4.
    const auto hints = [this](int row) {
        std::string text;
        for (int col = 3; col <= 7; ++col) {
            const CenterGrid* cell = center->getGrid(row, col);
            text += cell->getOpacity() == 0 ? ' ' : cell->getColor() == kWhite ? '.' : '+';
        }
        return text;
    };
    center->openBuildMode(nullptr, false);
    put(machine(Pinball), 2, 5);
    EXPECT_THAT((std::array{hints(3), hints(2), hints(1)}), ElementsAre(" .+..", " +.++", "     "));
    put(stair(), 2, 7);
    // The cell of the machine has turned from dot to plus, since a stair may share a cell with a
    // machine; now the stair's own cell has the dot. The stair also gives support to (3, 7) above
    // it.
    EXPECT_THAT((std::array{hints(3), hints(2)}), ElementsAre(" .+.+", " +++."));
    center->closeBuildMode();
    EXPECT_EQ(hints(2), "     ");
}

TEST_F(CenterBuilding, PlacementNeedsRoomAndSupport) {
    // Opens the floors below ground, without which the cases in rows 0 and 1 would not test
    // support. The building spans columns 4 to 13, so a machine two cells wide fits at 12 but not
    // at 13.
    center->bottomRow = 0;
    put(Entry::create(), 2, 4);
    put(machine(Wide), 2, 6);
    put(stair(), 2, 10);
    put(Hallway::create(), 3, 10);
    const std::string before = savedBytes();

    const struct {
        const char* what;
        Ref<CenterObject> object;
        Grid at;
        bool isAllowed;
    } cases[] = {
        {"anywhere on the ground floor", machine(Wide), {2, 12}, true},
        {"partly beyond the width", machine(Wide), {2, 13}, false},
        {"left of the width", Hallway::create(), {2, 3}, false},
        {"outside the grid", Hallway::create(), {-1, 40}, false},
        {"above a door", Hallway::create(), {3, 4}, true},
        {"below a machine", Hallway::create(), {1, 7}, true},
        {"beside a tile", Hallway::create(), {3, 11}, true},
        {"in mid-air", Hallway::create(), {3, 12}, false},
        {"deep in the soil", Hallway::create(), {0, 7}, false},
        {"held up by its second cell", machine(Wide), {4, 9}, true},
        {"only its far end beside a tile", machine(Wide), {3, 8}, false},
        {"machine on a stair", machine(Pinball), {2, 10}, true},
        {"machine on a door", machine(Pinball), {2, 4}, false},
        {"machines overlapping", machine(Wide), {2, 5}, false},
        {"stair on a door", stair(), {2, 4}, true},
        {"stair on a machine", stair(), {2, 7}, true},
        {"stair on a stair", stair(), {2, 10}, false},
        {"tile on a tile", Hallway::create(), {3, 10}, false},
        {"bridge on a stair", Bridge::create(), {2, 10}, true},
    };
    for (const auto& [what, object, at, isAllowed] : cases) {
        EXPECT_EQ(center->checkCenterObjectCanAdd(object, at.row, at.col), isAllowed) << what;
    }
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole binary records.
    EXPECT_TRUE(savedBytes() == before) << "asking changed the center";
}

TEST_F(CenterBuilding, ARefusedBridgeLeavesItsCellAsItWas) {
    put(stair(), 2, 5);
    put(stair(), 3, 5);
    // The first call takes the stair and the second the tile, which leaves the upper stair without
    // support. A bridge replaces the stair in its cell, so a refusal has to come before that stair
    // is taken away.
    center->removeCenterObject(2, 5, false);
    center->removeCenterObject(2, 5, true);
    const std::string before = savedBytes();

    EXPECT_FALSE(center->addCenterObject(Bridge::create(), 3, 5));
    EXPECT_TRUE(savedBytes() == before);
}

TEST_F(CenterBuilding, RemovalTakesOneThingAndSparesTilesAndDoors) {
    put(Entry::create(), 2, 4);
    put(machine(Wide), 2, 6);
    // Holding a reference keeps the layer alive after the removal, so that its parent can still be
    // asked for.
    const Ref<Sprite> side = put(stair(Stair::StairType::Escalator), 2, 7)->getStairUpLayer();
    put(Bridge::create(), 3, 6);

    EXPECT_EQ(center->removeCenterObject(2, 5, false), Removal::Nothing);
    EXPECT_EQ(center->removeCenterObject(2, 4, false), Removal::OnlyDoor);
    // Machine and stair share this cell, and without a choice neither is taken.
    EXPECT_EQ(center->removeCenterObject(2, 7, false), Removal::Conflict);
    EXPECT_EQ(center->removeCenterObject(2, 7, false, Choice::Stair), Removal::Removed);
    EXPECT_EQ(side->getParent(), nullptr);
    EXPECT_TRUE(center->checkGameExist(Wide));
    // Column 7 is the second cell of the machine; removing it there has to clear column 6 as well,
    // which the last removal on this floor confirms.
    EXPECT_EQ(center->removeCenterObject(2, 7, false), Removal::Removed);
    EXPECT_FALSE(center->checkGameExist(Wide));
    EXPECT_EQ(center->removeCenterObject(2, 6, false), Removal::OnlyFloor);

    EXPECT_TRUE(center->getIsHasBridge());
    EXPECT_EQ(center->removeCenterObject(3, 6, false), Removal::Removed);
    EXPECT_FALSE(center->getIsHasBridge());
    EXPECT_TRUE(center->getGrid(3, 6)->hasHallway());
}

TEST_F(CenterBuilding, AMovedMachineLeavesItsTilesAndTakesItsMarker) {
    put(Entry::create(), 2, 4);
    const Ref<Game> game = put(machine(Wide), 2, 6);
    put(machine(Pinball), 2, 12);

    EXPECT_EQ(center->moveCenterObject(game, 2, 4), Move::OntoDoor);
    EXPECT_EQ(center->moveCenterObject(game, 2, 12), Move::OntoMachine);
    // The target cell is empty, but the second one, column 6, is still held by the machine itself.
    EXPECT_EQ(center->moveCenterObject(game, 2, 5), Move::Refused);
    EXPECT_EQ(center->moveCenterObject(game, 3, 7), Move::Moved);
    EXPECT_TRUE(center->getGrid(2, 7)->hasHallway());
    // A moved machine goes to the end of the list, behind the pinball machine that was built after
    // it.
    EXPECT_EQ(center->games.back(), game);
    // Halfway between columns 7 and 8: 7 * 32 + 16 = 240, and 3 * 48 + 16 = 160. Two children for
    // two machines show that no marker was left at the old place.
    EXPECT_EQ(game->levelUpMarker->getPosition(), (Point{240, 160}));
    EXPECT_EQ(game->levelUpMarker->getParent()->getChildren().size(), 2U);
}

TEST_F(CenterBuilding, WideningMovesOnlyTheEndDoors) {
    for (const int col : {4, 8, 13}) {
        put(Entry::create(), 2, col);
    }
    // The new width has to be set before the call. Widening to the left moves the first column
    // from 4 to 0, widening to the right moves the last from 13 to 17; each end door goes along
    // and tiles fill the four cells behind it, while the door at 8 stays.
    center->centerWidth = 14;
    EXPECT_TRUE(center->expandCenterCol(true));
    center->centerWidth = 18;
    EXPECT_TRUE(center->expandCenterCol(false));

    std::string floor;
    for (int col = 0; col < center->cols; ++col) {
        const CenterGrid* cell = center->getGrid(2, col);
        floor += cell->hasEntry() ? 'D' : cell->hasHallway() ? '_' : ' ';
    }
    EXPECT_EQ(floor, "D____   D    ____D");
}

TEST_F(CenterBuilding, CountsFloorsAndStairs) {
    center->bottomRow = 0;
    put(stair(), 2, 5);
    put(stair(Stair::StairType::Escalator), 2, 6);
    put(Hallway::create(), 1, 5);
    // The stair at (2, 5) leads up to row 3. Nothing leads on from there to row 4, so the next
    // check fails.
    EXPECT_TRUE(center->checkCenterObjectCanReach(put(Hallway::create(), 3, 5)));
    EXPECT_FALSE(center->checkCenterObjectCanReach(put(stair(), 4, 5)));
    // Rows 2, 3 and 4 count as upper floors, the ground floor included, and row 1 as the one
    // below.
    EXPECT_EQ(center->getCenterUpLevelCount(), 3);
    EXPECT_EQ(center->getCenterDownLevelCount(), 1);
    EXPECT_EQ(center->getLevelStairCount(Stair::StairType::Stair, 2), 1);

    // Each entry holds width, top row, and the limits for stairs and escalators. Both width and
    // height can raise a limit: at width 18, going from top row 5 to 9 allows a third escalator
    // but no sixth stair.
    for (const auto& [width, topRow, stairs, escalators] :
         {std::array{10, 5, 2, 1}, {10, 7, 3, 1}, {14, 7, 4, 2}, {18, 5, 5, 2}, {18, 9, 5, 3}}) {
        center->centerWidth = width;
        center->topRow = topRow;
        EXPECT_EQ(center->getLevelStairLimit(Stair::StairType::Stair), stairs);
        EXPECT_EQ(center->getLevelStairLimit(Stair::StairType::Escalator), escalators);
    }
}

TEST_F(CenterBuilding, NeighboursFormCombosInAnyOrderAndEachIsReportedOnce) {
    put(machine(Racer), 2, 5);
    put(machine(Racer), 2, 7);
    put(machine(Claw), 2, 8);
    put(machine(Pinball), 2, 10);
    EXPECT_THAT(formed, IsEmpty());

    // The new machine joins the racers at 5 and 7 into two Pairs, and with 7 and 8 makes a Trio
    // that stands in another order than its table entry. It gets 10 + 200, as one combo counts
    // once per machine, and the Pair is reported once though it stands twice.
    put(machine(Pinball), 2, 6);
    EXPECT_THAT(bonuses(2), ElementsAre(10, 210, 210, 200, 0));
    EXPECT_THAT(formed, ElementsAre(Pair, Trio));
}

TEST_F(CenterBuilding, CombosAreThoseThatReallyStandAfterARemovalOrAMove) {
    put(machine(Widest), 2, 4);
    const Ref<Game> claw = put(machine(Claw), 2, 8);
    put(machine(Racer), 3, 4);
    put(machine(Racer), 3, 6);
    put(machine(Pinball), 3, 5);
    EXPECT_THAT(bonuses(2), ElementsAre(3000, 3000));
    // Forgets the combos formed so far, so that a standing one reported again after a removal
    // would show.
    formed.clear();

    center->removeCenterObject(3, 4, false);
    EXPECT_THAT(bonuses(3), ElementsAre(10, 10)) << "a standing pair";
    center->removeCenterObject(2, 4, false);
    EXPECT_THAT(bonuses(2), ElementsAre(0)) << "the partner of a wide machine";
    EXPECT_THAT(formed, IsEmpty());

    center->moveCenterObject(claw, 3, 7);
    EXPECT_THAT(formed, ElementsAre(Trio));
    // Taking the racer from between pinball and claw breaks both Pair and Trio, and at (2, 12) it
    // has no neighbour.
    center->moveCenterObject(center->getGrid(3, 6)->game, 2, 12);
    EXPECT_THAT(bonuses(3), ElementsAre(0, 0));
    EXPECT_THAT(bonuses(2), ElementsAre(0));
}

TEST_F(CenterBuilding, TheShellOutlinesWhatIsBuilt) {
    const float roof = defineFrame("top.png");
    const float leftWall = defineFrame("left_side.png");
    const float rightCorner = defineFrame("right_corner.png");
    put(machine(Wide), 2, 5);
    put(Hallway::create(), 3, 5);

    // Roof lies only where nothing stands on top: over (2, 6), at 6 * 32 - 16 = 176, and over (3,
    // 5), at 5 * 32 - 16 = 144. Both floors begin at column 5, so their left walls share one x and
    // lie 48 apart.
    EXPECT_THAT(findPieces(roof), ElementsAre(Point{176, 115}, Point{144, 163}));
    EXPECT_THAT(findPieces(leftWall), ElementsAre(Point{133, 64}, Point{133, 112}));
    EXPECT_THAT(findPieces(rightCorner), ElementsAre(Point{207, 115}, Point{175, 163}));
}

TEST_F(CenterBuilding, TheDeckSpansTheWorldAtAnyZoomAndGoesWithTheBridge) {
    const float deck = defineFrame("floor3.png");
    put(Hallway::create(), 2, 13);
    put(stair(), 3, 13);
    // Zoom and position are changed before the bridge is built, so that a deck measured from the
    // visible part would come out wrong.
    center->setScale(2.5f);
    center->setPosition({-2000, 0});
    put(Bridge::create(), 3, 13);
    EXPECT_FALSE(center->getGrid(3, 13)->hasStair());

    const std::vector<Point> pieces = findPieces(deck);
    // The grid itself reaches from -16 to 560; the deck has to run far beyond it on both sides.
    EXPECT_THAT(pieces, testing::Contains(testing::Field(&Point::x, testing::Lt(-700))));
    EXPECT_THAT(pieces, testing::Contains(testing::Field(&Point::x, testing::Gt(1250))));
    reload();
    EXPECT_EQ(findPieces(deck), pieces);

    center->removeCenterObject(3, 13, false);
    EXPECT_THAT(findPieces(deck), IsEmpty());
}

TEST_F(CenterBuilding, WhateverIsBuiltStaysWholeAndLoadsAsItWasSaved) {
    center->bottomRow = 0;
    std::mt19937 random(1);
    // The generator's numbers are fixed by the standard while those of the library's distributions
    // are not, so a plain remainder repeats the same steps on every platform.
    const auto pick = [&](std::size_t count) { return static_cast<int>(random() % count); };
    const Ref<CenterObject> catalogue[] = {machine(Pinball), machine(Racer), machine(Claw),
                                           machine(Widest),  stair(),        Hallway::create()};
    for (int round = 0; round < 8; ++round) {
        // Column 4 lies outside the random columns 5 to 13, so no step aims at the bridge and the
        // removal after the steps finds it in place.
        put(Bridge::create(), 2, 4);
        for (int step = 0; step < 60; ++step) {
            const int row = pick(6);
            const int col = 5 + pick(9);
            // Actions 0 to 5 build that catalogue entry, 6 and 7 remove, and 8 moves a machine or,
            // when there is none, removes. Refusals are expected and ignored; what counts is the
            // state after the round.
            if (const int action = pick(9); action < 6) {
                // A copy is built, so that the catalogue entry can be used again in later steps.
                center->addCenterObject(GameCenter::copyCenterObject(catalogue[action]), row, col);
            } else if (action < 8 || center->games.empty()) {
                center->removeCenterObject(row, col, false, static_cast<Choice>(pick(3) - 1));
            } else {
                center->moveCenterObject(center->games[pick(center->games.size())], row, col);
            }
        }
        center->removeCenterObject(2, 4, false);
        ASSERT_EQ(findBreach(*center), std::nullopt);
        const std::string saved = savedBytes();
        const auto groundBonuses = bonuses(2);
        reload();
        ASSERT_TRUE(savedBytes() == saved);
        // Besides the bytes, the prices have to match, which needs the combos to stand again after
        // loading.
        ASSERT_EQ(bonuses(2), groundBonuses);
    }
}

TEST_F(CenterBuilding, AnObjectMissingFromACellIsABreach) {
    const Ref<Game> game = put(machine(Wide), 2, 5);
    center->getGrid(2, 6)->game = nullptr;
    EXPECT_THAT(findBreach(*center), testing::Optional(testing::HasSubstr("(2, 5)")));
    // Mended again because the fixture's destructor expects a center without a breach.
    center->getGrid(2, 6)->game = game;
}

} // namespace
} // namespace kelvaro
