/*
 * Runs a whole game world through the fixture: a new game, frame updates, dated events, saving and
 * loading, and long random play. The save tests meet at one file: they write a record's bytes
 * there or let the world save itself, then load and compare. Damaged records have to be refused,
 * and records that the check accepts have to survive days of play. After changes to the world, the
 * random tests ask checkInvariants for a broken rule, and one test makes sure that it can find
 * one.
 */
#include "model/world/save_checks.h"
#include "world_fixture.h"

#include <climits>
#include <cmath>
#include <random>

namespace kelvaro {
namespace {

using testing::ElementsAre;

class World : public WorldFixture, public EventManagerDelegate {
protected:
    // The name under which SaveSlot::Third and SaveType::Manual are stored, so tests can plant or
    // inspect the bytes that the world itself reads and writes. The slot number counts from zero:
    // the first slot's file is save_0_1.dat.
    static constexpr std::string_view kFile = "save_2_1.dat";

    /// Machines on two floors, a queue, two staff members and every visitor.
    void getBusy() {
        putMachine(Blaster, 2, 6);
        putMachine(WideBlocks, 3, 5);
        hire(Sam);
        hire(Poppy, 4);
        people->activeClientWithJobTitle("", false);
        step(6 * kFramesPerDay);
    }

    // The header is left as zero bytes, because these tests are about the record behind it; a
    // sound record still loads with such a header.
    LoadResult writeAndLoad(const GameWorldData& record) {
        writable.write(kFile, std::string(sizeof(SaveHeader), '\0').append(asBytes(record)));
        return GameWorld::load(SaveSlot::Third, SaveType::Manual);
    }

    // Year, month and week count from one, the day count from zero, with 8 days to a week, 32 to a
    // month and 384 to a year. Year 2, month 3, week 2 gives 384 + 64 + 8 = 456.
    std::vector<int> eventsOf(int year, int month, int week) {
        world->gameTime->setDayCount((year - 1) * 384 + (month - 1) * 32 + (week - 1) * 8);
        world->eventManager->setDelegate(this);
        world->eventManager->update();
        // Hands over the ids and empties the list, so the next call reports only its own launches.
        return std::exchange(launched_, {});
    }

    void eventLaunchCallback(Counted* /*sender*/, Event* event) override {
        launched_.push_back(event->id);
    }

private:
    std::vector<int> launched_;
};

TEST_F(World, StartsClosedWithItsSixMachinesBought) {
    std::vector<ArcadeGameData> types;
    for (const int id : {3, 9, 12, 13, 34, 44}) {
        types.push_back(machineType(id, Puzzle));
    }
    setTable(types);
    // The speed is static and not part of a world, so it is set before the game is created to pin
    // down what holds afterwards.
    GameTime::setGameSpeed(GameTime::TimeSpeed::Fast);
    use(GameWorld::create(SaveSlot::Second));
    EXPECT_EQ(center->getCenterObjects().size(), 19U + 6U);
    EXPECT_EQ(center->getEntryCells().size(), 4U);
    EXPECT_EQ(world->progression->getOpenedGames(true, false, true).size(), 6U);
    EXPECT_FALSE(center->getIsOpen());
    EXPECT_EQ(center->getGrid(3, 10)->game->state, Game::State::Closed);
    EXPECT_EQ(GameTime::getGameSpeed(), 2.5f);
}

TEST_F(World, CloudsDriftByTheFrameAndComeRoundAgain) {
    world->clouds[15]->setPosition({0, 300});
    // This cloud is so near the end of its run that the next update carries it over. It comes back
    // at the left, and the tolerance accepts any x from -736 to -640.
    world->clouds[0]->setPosition({999.9f, 300});
    world->update(2);
    EXPECT_EQ(world->clouds[15]->getPosition(), (Point{0.4f, 300}));
    EXPECT_NEAR(world->clouds[0]->getPosition().x, -688, 48);
}

// Both events share one date and differ in everyYear. The first three dates each miss in one part
// only, the year, the week or the month, so a comparison that skips a part launches something too
// early.
TEST_F(World, EventsLaunchInTheirWeekOnceOrEveryYear) {
    setTable<EventData>(
        {{.id = 1, .year = 2, .month = 3, .week = 2, .action = 21},
         {.id = 2, .year = 2, .month = 3, .week = 2, .action = 2, .everyYear = true}});
    startOver();
    EXPECT_THAT(eventsOf(1, 3, 2), ElementsAre());
    EXPECT_THAT(eventsOf(2, 3, 1), ElementsAre());
    EXPECT_THAT(eventsOf(2, 4, 2), ElementsAre());
    EXPECT_THAT(eventsOf(2, 3, 2), ElementsAre(1, 2));
    EXPECT_THAT(eventsOf(5, 3, 2), ElementsAre(2));
    EXPECT_THAT(visitorIds(), ElementsAre(Reporter, Student, Teacher));
    // Four days later the student and the teacher have left again, while the reporter stays.
    step(4 * kFramesPerDay);
    EXPECT_THAT(visitorIds(), ElementsAre(Reporter));
}

TEST_F(World, TheCenterOnlyGrowsWhateverTheOrderOfActions) {
    // The actions run from the highest number down. An action that simply set its own size would
    // shrink what an earlier one had added.
    for (const int action : {13, 12, 11, 10, 9}) {
        world->eventManager->launchAction(action);
    }
    reload();
    EXPECT_EQ(std::tuple(center->bottomRow, center->topRow, center->centerWidth),
              std::tuple(0, 9, 18));
    // With 18 columns, the doors are expected in the outermost ones, 0 and 17, and in the middle
    // pair, 8 and 9.
    std::vector<int> doors;
    for (const CenterGrid* cell : center->getEntryCells()) {
        doors.push_back(cell->col);
    }
    EXPECT_THAT(doors, ElementsAre(0, 8, 9, 17));
}

TEST_F(World, ALoadedGameIsTheOneThatWasSaved) {
    getBusy();
    people->findClient(Student)->visits = 17;
    people->findClient(Nurse)->setIsFans(true);
    people->setFeverMode(true);
    world->progression->isBridgeOpened = true;
    world->nightOverlayOpacity = 99;
    GameTime::setGameSpeed(GameTime::TimeSpeed::Fast);
    // Taken after all the changes above, as this record is both what gets loaded and what the
    // loaded game is compared with.
    const auto saved = world->getDataStruct();
    EXPECT_EQ(saved->gameSpeed, 1);

    // Another game is in memory while this one loads.
    startOver();
    use(GameWorld::create(*writeAndLoad(*saved).record));
    // Comparing bytes covers every field of the record, also those without an expectation of their
    // own. Any padding counts too, so getDataStruct has to fill it the same way each time.
    EXPECT_TRUE(asBytes(*world->getDataStruct()) == asBytes(*saved));
    EXPECT_EQ(people->findClient(Student)->visits, 17);
    EXPECT_TRUE(center->getIsFever());
    EXPECT_TRUE(Progression::getInstance()->isBridgeOpened);
}

TEST_F(World, TheSaveFileHasAHeaderAndBelongsToItsSlot) {
    const SaveFile file(SaveSlot::Third, SaveType::Manual);
    EXPECT_EQ(file.load().status, LoadStatus::NoSave);
    center->setName("Neon");
    // Day 472 lies 88 days into year 2. That is two full months and 24 days, so the header must
    // say month 3, week 4.
    world->gameTime->setDayCount(384 + 64 + 24);
    ASSERT_TRUE(world->save(SaveType::Manual));
    const std::string bytes = engine.getFiles().read(kFile).value();
    EXPECT_EQ(bytes.size(), 127'988U);
    const SaveHeader header = file.readHeader().value();
    EXPECT_EQ(std::tuple(header.name.str(), header.year, header.month, header.week, header.money),
              std::tuple("Neon", 2, 3, 4, 500'000));

    // The same bytes under the first slot's name count as no save at all, not as a damaged one.
    writable.write("save_0_1.dat", bytes);
    EXPECT_EQ(GameWorld::load(SaveSlot::First, SaveType::Manual).status, LoadStatus::NoSave);
    file.remove();
    EXPECT_FALSE(file.readHeader());
}

TEST_F(World, AFailedSaveIsReportedAndLeavesTheOldOne) {
    ASSERT_TRUE(world->save(SaveType::Manual));
    const auto before = engine.getFiles().read(kFile);
    // Makes the second save differ from the first. With equal contents the test could not tell an
    // untouched file from an overwritten one.
    center->addMoney(1, false);
    writable.blockWrites(kFile);
    EXPECT_FALSE(world->save(SaveType::Manual));
    EXPECT_TRUE(engine.getFiles().read(kFile) == before);
}

// The staff member is hired after 140 visitors have come, so keeping simply the first 128 people
// would lose him. The loaded game has 128 people with one staff member among them, which leaves
// 127 visitors.
TEST_F(World, SavingKeepsTheStaffWhenThereAreTooManyPeople) {
    std::vector<ClientData> crowd;
    for (int id = 1; id <= 140; ++id) {
        crowd.push_back(visitor(id, "nurse"));
    }
    setTable(crowd);
    startOver();
    people->activeClientWithJobTitle("nurse", false);
    hire(Sam);
    reload();
    EXPECT_EQ(people->getPersons().size(), 128U);
    EXPECT_EQ(people->getStaffCount(), 1);
}

TEST_F(World, ADamagedSaveIsRefusedAndLeftAlone) {
    getBusy();
    // Two staff members are hired, so persons[0] is staff and persons[2] is the first visitor. The
    // cases below rely on this.
    const auto sound = world->getDataStruct();
    // The staff come first among the people.
    void (*const damages[])(GameWorldData&) = {
        [](GameWorldData& r) { r.dayCount = -1; },
        [](GameWorldData& r) { r.dayCount = INT_MAX; },
        [](GameWorldData& r) { r.lastMonth = 13; },
        [](GameWorldData& r) { r.gameSpeed = 0; },
        [](GameWorldData& r) { r.saveType = 2; },
        [](GameWorldData& r) { r.nightOverlayOpacity = NAN; },
        [](GameWorldData& r) { r.clouds[29].y = INFINITY; },
        [](GameWorldData& r) { r.center.rows = 1 << 20; },
        [](GameWorldData& r) { r.persons[0].postId = 21; },
        [](GameWorldData& r) { r.persons[0].career.tracks[1].postId = 1; },
        [](GameWorldData& r) { r.persons[0].upperLevel = INT_MAX; },
        [](GameWorldData& r) { r.persons[2].kind = ItemType::Game; },
        [](GameWorldData& r) { r.persons[2].state = 6; },
        [](GameWorldData& r) { r.persons[2].x = NAN; },
        [](GameWorldData& r) { r.persons[2].stairExitY = 1e9f; },
        [](GameWorldData& r) { r.progression.state.firstClientTimer = NAN; },
        [](GameWorldData& r) { r.progression.state.investProgress = INT_MAX; },
    };
    // Each case damages a fresh copy, so no refusal can be owed to an earlier case. The loop
    // variable must stay a reference, as its address gives the index printed on failure.
    for (const auto& damage : damages) {
        const auto record = std::make_unique<GameWorldData>(*sound);
        damage(*record);
        EXPECT_EQ(writeAndLoad(*record).status, LoadStatus::Damaged) << &damage - damages;
    }

    ASSERT_TRUE(world->save(SaveType::Manual));
    // Each pass cuts the file that the previous pass left, so the sizes have to fall. The first is
    // one byte short of a full save.
    for (const std::size_t size : {127'987U, 68U, 0U}) {
        writable.write(kFile, engine.getFiles().read(kFile, size).value());
        EXPECT_EQ(GameWorld::load(SaveSlot::Third, SaveType::Manual).status, LoadStatus::Damaged);
        EXPECT_EQ(engine.getFiles().read(kFile).value().size(), size);
    }
}

// The check and the game have to agree: a record that isSound accepts must play for eight days,
// get through closing time and break no invariant.
TEST_F(World, WhateverIsAcceptedPlaysOn) {
    getBusy();
    const auto sound = world->getDataStruct();
    // Small numbers that may pass for states or ids, the extremes, and the bits of a float, so
    // that float fields get a usable value too.
    const std::int32_t values[] = {
        0, 1, 2, 3, 4, 5, -1, 0x01010101, INT_MAX, INT_MIN, std::bit_cast<std::int32_t>(500.0f)};
    // Left at its default seed, so each run draws the same numbers and a failing round can be
    // repeated.
    std::mt19937 random;
    for (int round = 0; round < 12; ++round) {
        // Piles up every change to a person that the check lets through.
        auto record = std::make_unique<GameWorldData>(*sound);
        for (int i = 0; i < 600; ++i) {
            PersonSaveData& person = record->persons[random() % 8];
            const PersonSaveData before = person;
            const std::size_t word = 1 + random() % 40;
            // Words 1 to 16 count from the start of the person, at offsets 4 to 64. Words 17 to 40
            // count back from its end, from the last four bytes to 96 before it. Offset 0 is not
            // drawn.
            const std::size_t offset = word < 17 ? 4 * word : sizeof person - 4 * (word - 16);
            std::memcpy(reinterpret_cast<char*>(&person) + offset,
                        &values[random() % std::size(values)], 4);
            // A change that the check refuses is undone at once, so the record stays sound and the
            // next change is judged by itself. A change of kind is undone even if it is accepted.
            if (!isSound(*record) || person.kind != before.kind) {
                person = before;
            }
        }
        use(GameWorld::create(*record));
        step(8 * kFramesPerDay);
        ASSERT_TRUE(closingTimeEnds()) << round;
        ASSERT_EQ(checkInvariants(*world), std::nullopt) << round;
    }
}

TEST_F(World, StaysWholeAndLoadableWhileTheCenterIsRebuiltAroundItsPeople) {
    getBusy();
    std::mt19937 random;
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    for (int round = 1; round <= 120; ++round) {
        if (round % 15 == 0) {
            // Rounds 15 to 120 launch actions 9 to 16, one after the other.
            world->eventManager->launchAction(8 + round / 15);
            GameTime::setGameSpeed(static_cast<GameTime::TimeSpeed>(1 + below(2)));
            center->setIsFever(below(2));
            // A fatal failure inside reload would only return from reload, so this macro is needed
            // to stop the test as well.
            ASSERT_NO_FATAL_FAILURE(reload()) << round;
            ASSERT_TRUE(closingTimeEnds()) << round;
            center->setIsOpen(true);
        }
        // The references keep each object alive through the loop, whether or not the center
        // accepts it at the random cell.
        const Ref<CenterObject> objects[] = {
            Progression::getGame(Blaster + below(3)), Hallway::create(), Bridge::create(),
            Stair::create("stair.png", 1, static_cast<Stair::StairType>(below(2)),
                          static_cast<Stair::Direction>(below(2)))};
        for (CenterObject* object : objects) {
            center->addCenterObject(object, 1 + below(4), below(18));
            center->removeCenterObject(1 + below(4), below(18), false,
                                       static_cast<GameCenter::RemoveChoice>(below(2)));
        }
        // The random removals may have taken the last machine, and front() needs a list that is
        // not empty.
        if (!center->games.empty()) {
            center->moveCenterObject(center->games.front(), 1 + below(4), below(18));
        }
        step(40);
        ASSERT_EQ(checkInvariants(*world), std::nullopt) << round;
    }
    // Shows that visitors really paid during the rebuilding; a center where nobody plays could
    // keep its invariants too easily.
    EXPECT_GT(center->getMonthlySales(), 0);
}

// Breaks one rule at a time and looks for its message. The queue is put right before the client is
// moved away, so that the second message cannot come from the first fault.
TEST_F(World, InvariantsNoticeAStrayPersonAndAStrangerInAQueue) {
    Game* machine = putMachine(Blocks, 2, 6);
    Client* client = invite(Student);
    machine->addClientToQueue(client);
    EXPECT_THAT(checkInvariants(*world), testing::Optional(testing::HasSubstr("stranger")));
    machine->removeClientQueue(client);
    client->setPosition({-100, 99});
    EXPECT_THAT(checkInvariants(*world), testing::Optional(testing::HasSubstr("off the grid")));
    client->toAnyEntry();
}

// The references taken here must be the last ones once the world is gone. A count above 1 would
// mean that something still holds on to the object, such as a cycle between a machine and its
// queue.
TEST_F(World, IsFreedWholeWhileVisitorsQueue) {
    getBusy();
    const Ref<Game> machine = center->games.front();
    ASSERT_TRUE(stepUntil([&] { return !machine->clientQueue.empty(); }));
    const Ref<Client> client = machine->clientQueue.front();
    const Ref<Progression> registry = world->progression;
    // Clears the fixture's pointer before the world leaves the scene, so nothing is left pointing
    // to a freed world.
    std::exchange(world, nullptr)->removeFromParent();
    engine.runFrame(kFrame);
    EXPECT_EQ(machine->getRefCount(), 1);
    EXPECT_EQ(client->getRefCount(), 1);
    EXPECT_EQ(registry->getRefCount(), 1);
    // A visitor who outlives the world must still take an update without reaching for it.
    client->update(kFrame);
}

} // namespace
} // namespace kelvaro
