/*
 * Checks how people move: their pace, their route over stairs to a machine on another floor, and
 * their way in while the center is closed, paused or reloaded. Many tests set a visitor at a
 * chosen door, so that it is known which stair is nearest, and step until a state is reached. Some
 * then change the stairs, the doors or the world under way, and the person must find a new route
 * or a floor to stand on.
 */
#include "world_fixture.h"

namespace kelvaro {
namespace {

using State = Person::State;
using Direction = Stair::Direction;
using Walking = WorldFixture;

TEST_F(Walking, PaceFollowsGameSpeedAndFever) {
    // Pace is the distance covered in one frame. Fever multiplies it by 1.5, so 1 becomes 1.5 and
    // 8/3 becomes 4.
    const struct {
        GameTime::TimeSpeed speed;
        bool isFever;
        float pace;
    } cases[] = {{GameTime::TimeSpeed::Normal, false, 1},
                 {GameTime::TimeSpeed::Normal, true, 1.5f},
                 {GameTime::TimeSpeed::Fast, false, 8.0f / 3},
                 {GameTime::TimeSpeed::Fast, true, 4}};
    for (const auto& [speed, isFever, pace] : cases) {
        startOver();
        GameTime::setGameSpeed(speed);
        center->setIsFever(isFever);
        putMachine(Blocks, 2, 6);
        const Client* client = invite(Student);
        ASSERT_TRUE(stepUntil(client, State::Walking));
        const Point before = client->getPosition();
        step();
        EXPECT_NEAR(distance(before, client->getPosition()), pace, 1e-3);
        EXPECT_TRUE(stepUntil(client, State::AtTarget));
    }
}

TEST_F(Walking, RidesTheLaterOfTwoEquallyNearStairsAndStepsOffAtItsEnds) {
    removeStair(2, 10);
    const Stair* later = putStair(2, 9);
    putMachine(Blocks, 3, 6);
    Client* client = invite(Student);
    // Column 8 lies one column from the stair in 7 and one from the stair in 9.
    client->setPosition(center->getGrid(2, 8)->entry->getStandPoint());
    ASSERT_TRUE(stepUntil(client, State::OnStair));
    EXPECT_EQ(client->getTargets().front(), later);
    ASSERT_TRUE(stepUntil(client, State::Walking));
    const Point top = later->getStandPoint() + later->getUpOffset();
    // The landing point is worked out from the stair's upper end, so it can be compared exactly,
    // wherever the last frame of the ride fell.
    EXPECT_EQ(client->getPosition(), (top + Point{2, 3}));
}

TEST_F(Walking, StairsInTheEdgeColumnsDoNotStopTheCalendar) {
    for (const int col : {0, 17}) {
        startOver();
        world->eventManager->launchAction(12);
        world->eventManager->launchAction(13);
        // Without these two, the stair in the edge column is the only way up, and the only way
        // down again at closing time.
        removeStair(2, 7);
        removeStair(2, 10);
        putStair(2, col, col == 0 ? Direction::Right : Direction::Left);
        const Game* machine = putMachine(Blocks, 3, col);
        const Client* client = invite(Student);
        EXPECT_TRUE(stepUntil([=] { return machine->playsLeft < kMaxPlays; })) << col;
        EXPECT_TRUE(closingTimeEnds()) << col;
        EXPECT_EQ(client->getCell().row, GameCenter::kGroundRow);
    }
}

TEST_F(Walking, AMachineOutOfReachIsPassedOver) {
    const std::function<void()> obstacles[] = {
        [this] { putMachine(Blocks, 4, 5); },  // No stair leads up there.
        [this] { putMachine(Blocks, 3, 12); }, // The floor before it has a gap.
        [this] {
            // The nearer stair leads nowhere, and hides the one to its right.
            putMachine(Blocks, 3, 5);
            removeStair(2, 7);
            removeStair(2, 10);
            putStair(2, 4);
            putStair(2, 9);
        }};
    for (const auto& buildObstacle : obstacles) {
        startOver();
        buildObstacle();
        Client* client = invite(Student);
        client->setPosition(center->getGrid(2, 4)->entry->getStandPoint());
        EXPECT_TRUE(stepUntil(client, State::Away));
        EXPECT_EQ(center->getMonthlySales(), 0);
    }
}

TEST_F(Walking, NobodyClimbsAStairThatWasRemovedOnTheWayThere) {
    putMachine(Blocks, 3, 9);
    Client* client = invite(Student);
    client->setPosition(center->getGrid(2, 4)->entry->getStandPoint());
    // Two targets mean that the route is set, first the stair and then the machine, while the
    // visitor is still on the way to column 7.
    ASSERT_TRUE(stepUntil([=] { return client->getTargets().size() == 2; }));
    removeStair(2, 7);
    putStair(2, 5);
    ASSERT_TRUE(stepUntil(client, State::OnStair));
    EXPECT_EQ(client->getTargets().front()->col, 5);
}

TEST_F(Walking, ARiderSavedOnARemovedStairLandsOnAFloor) {
    // Leaves the machine nearly empty, so that Sam has a reason to climb.
    putMachine(Blocks, 3, 9)->playsLeft = 1;
    ASSERT_TRUE(stepUntil(hire(Sam), State::OnStair));
    step(20);
    removeStair(2, 7);
    removeStair(2, 10);
    reload();
    step();
    // Looked up again, since the reload replaced the world in which Sam was hired.
    EXPECT_EQ(people->findStaff(Sam)->getCell().row, 3);
}

TEST_F(Walking, OnlyStaffEnterAClosedCenter) {
    center->setIsOpen(false);
    const Client* client = invite(Student);
    EXPECT_TRUE(stepUntil(hire(Sam), State::Walking));
    EXPECT_EQ(client->getState(), State::AtEntry);
    EXPECT_FALSE(client->isVisible());
}

TEST_F(Walking, SomeoneWhoseDoorIsTakenAwayFindsAnother) {
    center->setIsOpen(false);
    Client* client = invite(Student);
    client->setPosition(center->getGrid(2, 4)->entry->getStandPoint());
    // A visitor stays in this state as long as the center is closed, which leaves time to change
    // the doors meanwhile.
    ASSERT_TRUE(stepUntil(client, State::AtEntry));
    world->eventManager->launchAction(12);
    center->setIsOpen(true);
    EXPECT_TRUE(stepUntil([=] { return client->visits == 1; }));
}

TEST_F(Walking, SomeoneWhoStepsInDuringAPauseComesAgainLater) {
    const Client* client = invite(Student);
    step(5);
    people->pauseAllPeopleAction();
    center->isScenePaused = true;
    // With isScenePaused set, step() runs engine frames but not world->update, so the way through
    // the door ends while the world stands still.
    ASSERT_TRUE(stepUntil(client, State::Walking));
    center->isScenePaused = false;
    people->resumeAllPeopleAction();
    // A second visit shows that the visitor was not left stuck by stepping in during the pause.
    EXPECT_TRUE(stepUntil([=] { return client->visits == 2; }));
}

TEST_F(Walking, SomeoneSavedInTheDoorwayComesInAfterLoading) {
    invite(Student);
    step(5);
    reload();
    EXPECT_TRUE(stepUntil([this] { return people->findClient(Student)->visits == 1; }));
}

TEST_F(Walking, ATapReachesOnlyWhoIsInsideAndNotPaused) {
    const Staff* staff = hire(Sam);
    const auto tap = [&] {
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            engine.getTouches().post(phase, 0, staff->toScenePoint({0, 5}));
        }
        engine.runFrame(kFrame);
    };
    // Of the three taps, before entering, inside and paused, just the second may select.
    tap();
    EXPECT_THAT(selected, testing::IsEmpty());
    ASSERT_TRUE(stepUntil(staff, State::Walking));
    tap();
    people->pauseAllPeopleAction();
    tap();
    EXPECT_THAT(selected, testing::ElementsAre(Sam));
}

TEST_F(Walking, PeopleStandBeforeAnEscalatorAndRideBehindItsSide) {
    removeStair(2, 7);
    removeStair(2, 10);
    putStair(2, 9, Direction::Right, Stair::StairType::Escalator);
    putMachine(Blocks, 3, 9);
    Client* client = invite(Student);
    client->setPosition(center->getGrid(2, 9)->entry->getStandPoint());
    ASSERT_TRUE(stepUntil(client, State::Walking));
    EXPECT_EQ(client->getZOrder(), 2001);
    ASSERT_TRUE(stepUntil(client, State::OnStair));
    // On the stair the order follows the height: y = 100 would give 540, far below the 2001 used
    // on the floor.
    EXPECT_EQ(client->getZOrder(), static_cast<int>(640 - client->getPosition().y));
}

TEST_F(Walking, APersonWithoutACenterCanBeMadeAndStepped) {
    // Saved as walking, so that the first update has to cope with the missing center in the middle
    // of a walk.
    const PersonSaveData save{.state = static_cast<int>(State::Walking)};
    const auto client =
        Client::create(DBHelper::findDBData<ClientDBValue>(Student), nullptr, &save);
    client->update(kFrame);
    client->resetStatus();
    EXPECT_EQ(client->getState(), State::Outside);
    EXPECT_EQ(Client::create(nullptr, center), nullptr);
}

} // namespace
} // namespace kelvaro
