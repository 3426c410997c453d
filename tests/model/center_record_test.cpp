/*
 * Checks that a saved center loads as it was, that a damaged object costs no more than what
 * depends on it, and that soundness is judged strictly. Records come from `getDataStruct`, are
 * partly altered by the test, and then go to `isSound` or back into a new center. The round trips
 * compare bytes, so the order of the saved objects has to survive as well. The limit tests work
 * from the other end: whatever the tables or the play counts hold, the record made from them must
 * be sound.
 */
#include "model/center_fixture.h"
#include "model/value_limits.h"

#include <functional>
#include <limits>

namespace kelvaro {
namespace {

using CenterRecord = CenterFixture;

TEST_F(CenterRecord, EverythingSavedComesBack) {
    center->bottomRow = 0;
    center->setName("Pixel Palace");
    center->setStarLevel(2);
    center->addMoney(700, true);
    center->addMoney(-300, true);
    center->addFever(42);
    center->setHighIncome(1);
    center->setHighExpense(2);
    center->setHighProfit(3);
    center->saveProfitToReport(11, 1, 12);
    center->addNewReport();
    center->saveProfitToReport(22, 2, 1);
    const Ref<Entry> door = put(Entry::create(), 2, 4);
    put(stair(Stair::StairType::Escalator, Stair::Direction::Left), 1, 4);
    put(machine(Pinball), 2, 5)->levelUp(2, 1, 2);
    put(machine(Racer), 2, 6)->levelUpPlays = 12;
    // Time passes so that the save catches things halfway: the machine still in Building2 and,
    // after one more second, the door open.
    run(6);
    door->open();
    door->setIsUsing(true);
    run(1);
    const std::string saved = savedBytes();

    reload();
    EXPECT_TRUE(savedBytes() == saved);
    EXPECT_EQ(center->getName(), "Pixel Palace");
    EXPECT_EQ(center->getMonthlyProfit(), 400);
    EXPECT_TRUE(center->hasUnderground);
    EXPECT_EQ(center->games[0]->state, Game::State::Building2);
    // The raised price of 200 plus 10 for the Pair with the racer next to it.
    EXPECT_EQ(center->games[0]->getFinalPrice(), 210);
    EXPECT_NE(center->getGrid(1, 4)->stair->getStairUpLayer(), nullptr);
    EXPECT_TRUE(center->getAnyEntry()->isOpen);
    // The loaded door still has to close by itself, so its timer must go on after the load.
    run(4);
    EXPECT_FALSE(center->getAnyEntry()->isOpen);
}

TEST_F(CenterRecord, ObjectsComeBackThoughTheirSupportIsSavedAfterThem) {
    put(Entry::create(), 2, 4);
    put(machine(Pinball), 3, 4);
    center->centerWidth = 14;
    // Moves the door to column 0 and puts a new tile under the older machine at (3, 4).
    center->expandCenterCol(true);
    put(Hallway::create(), 2, 7);
    put(Hallway::create(), 3, 7);
    put(machine(Racer), 4, 7);
    // Built after the racer that stands above it, so here too the support comes later in the
    // record.
    put(Bridge::create(), 3, 7);
    put(Hallway::create(), 2, 12);
    put(machine(Widest), 3, 9);
    // Leaves the tiles of columns 9 to 12, of which only the last has something below it. The
    // others hold on sideways, each by a neighbour to the right that is saved after it. Loading in
    // a single pass from front to back would lose them.
    center->removeCenterObject(3, 9, false);
    const std::string saved = savedBytes();

    reload();
    EXPECT_EQ(center->getGameCount(), 2);
    EXPECT_TRUE(savedBytes() == saved);
}

TEST_F(CenterRecord, AnObjectThatCannotStandIsSkippedAlone) {
    for (int col = 4; col < 10; ++col) {
        put(machine(Pinball), 2, col);
    }
    // Each machine follows its tile.
    const auto record = center->getDataStruct();
    // Even entries are tiles and odd ones machines, from column 4 on. So the machine of column 4
    // gets an unknown type, that of 5 hangs in mid-air, that of 7 lands on the one at 6, and that
    // of 9 loses its tile. Columns 6 and 8 remain.
    record->objects[1].id = 999;
    record->objects[3].row = 8;
    record->objects[7].col = 6;
    record->objects[10] = {};

    use(GameCenter::create(*record));
    ASSERT_EQ(center->getGameCount(), 2);
    EXPECT_EQ(center->games[0]->col, 6);
    EXPECT_EQ(center->games[1]->col, 8);
}

TEST_F(CenterRecord, NoTableLeadsToASaveThatIsRefused) {
    using Int = std::numeric_limits<int>;
    for (const int value : {Int::min(), -1, GameCenter::kMostMoney, Int::max()}) {
        SCOPED_TRACE(value);
        setTable<ArcadeGameData>({{.id = Pinball,
                                   .playPrice = value,
                                   .maxPlays = value,
                                   .popular = value,
                                   .feverThreshold = value,
                                   .maintainFee = value}});
        // A new center for each value, made after its table is set, so that nothing carries over
        // from the round before.
        use(GameCenter::create());
        const Ref<Game> odd = put(machine(Pinball), 2, 5);
        center->spend(value);
        center->addFever(value);
        EXPECT_TRUE(isSound(*center->getDataStruct()));
        odd->levelUp(2, 3, 0);
        EXPECT_TRUE(isSound(*center->getDataStruct()));
    }
}

TEST_F(CenterRecord, AMachineSavedAtTheLimitsStaysWithinThem) {
    const Ref<Game> veteran = put(machine(Pinball), 2, 5);
    veteran->level = kHighestMachineLevel;
    veteran->levelUpPlays = kMostPlaysCounted;
    // One more play at the highest count must not push it past the limit, nor may the points added
    // below.
    veteran->countPlays(1);
    EXPECT_TRUE(isSound(*center->getDataStruct()));
    veteran->levelUp(0, 0, kMostPoints + 5);
    EXPECT_TRUE(isSound(*center->getDataStruct()));
}

TEST_F(CenterRecord, ValuesThatNoGameCanHaveAreUnsound) {
    put(Entry::create(), 2, 4);
    put(machine(Pinball), 2, 5);
    put(stair(), 2, 5);
    // The order in which the objects are saved: the machine brings its own tile just ahead of it,
    // and the stair uses that tile.
    enum Index { Door, Tile, Machine, Steps };
    constexpr int kHuge = std::numeric_limits<int>::max();
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

    // Each entry spoils one value. A width of 12 lies between the valid 10 and 14 yet is no step
    // of the widening, and top row 20 is one past the last of 20 rows. NaN fails every comparison,
    // so a test for "too small or too large" alone would let it pass.
    const std::function<void(GameCenterSaveData&)> damages[] = {
        [](auto& r) { r.rows = kHuge; },
        [](auto& r) { r.cols = 0; },
        [](auto& r) { r.topRow = 20; },
        [](auto& r) { r.bottomRow = -1; },
        [](auto& r) { r.centerWidth = 12; },
        [](auto& r) { r.starLevel = 6; },
        [](auto& r) { r.money = kHuge; },
        [](auto& r) { r.monthlyExpenses = -1; },
        [](auto& r) { r.objects[Tile].kind = ObjectKind::Tool; },
        [](auto& r) { r.objects[Tile].col = kHuge; },
        [](auto& r) { r.objects[Door].useTimer = -1e30f; },
        [](auto& r) { r.objects[Machine].state = 0; },
        [](auto& r) { r.objects[Machine].buildTimer = kNan; },
        [](auto& r) { r.objects[Machine].level = kHuge; },
        [](auto& r) { r.objects[Machine].feverThreshold = -100; },
        [](auto& r) { r.objects[Machine].popular = kHuge; },
        [](auto& r) { r.objects[Steps].stairType = 2; },
    };
    // Without a sound record to start from, the refusals below would prove nothing.
    ASSERT_TRUE(isSound(*center->getDataStruct()));
    for (const auto& damage : damages) {
        // A fresh record for each case, so that the damage does not pile up and hide a check that
        // is not working.
        const auto record = center->getDataStruct();
        damage(*record);
        EXPECT_FALSE(isSound(*record)) << "case " << &damage - damages;
    }
}

} // namespace
} // namespace kelvaro
