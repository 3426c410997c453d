/*
 * Checks what visitors and staff do in a running world: which machine a visitor picks, what a play
 * earns, how staff refill machines and rise in their careers, and when new visitors arrive. Tests
 * place machines and people through WorldFixture, step until a state is reached, then compare
 * money, plays and recorded callbacks. Where an event must have no effect, the figures are noted
 * first and compared again later.
 */
#include "world_fixture.h"

#include <map>
#include <set>

namespace kelvaro {
namespace {

using State = Person::State;
using testing::ElementsAre;
using testing::IsEmpty;

// Adds helpers that repeat one visitor's choice many times, and that cut a play short at every
// frame of it.
class Visitors : public WorldFixture {
protected:
    /// How often each column's machine is the first choice of a visitor at the door in column 4.
    std::map<int, int> tallyChoices(int stays) {
        Client* client = invite(Student);
        Entry* door = center->getGrid(2, 4)->entry;
        std::map<int, int> tally;
        for (int i = 0; i < stays; ++i) {
            // Each stay starts afresh at the same free door. Only the visitor's own updates and
            // engine frames run here, not world->update.
            client->resetStatus();
            client->setPosition(door->getStandPoint());
            door->setIsUsing(false);
            client->update(kFrame);
            client->update(kFrame);
            while (!client->isInside()) {
                engine.runFrame(0.25f);
            }
            // Key -1 counts stays without a target. With machines on the ground floor no stair
            // comes first, so the front target is the machine.
            ++tally[client->getTargets().empty() ? -1 : client->getTargets().front()->col];
        }
        return tally;
    }

    /// Sets the popularity that gives a ground-floor machine that weight from the same door.
    static void weigh(Game* machine, int weight) {
        // Solves weight = popular + 5 - distance from column 4. Weight 2 in column 5 gives 2 - 5 +
        // 1 = -2.
        machine->popular = weight - 5 + (machine->col - 4);
    }

    /// Takes a liked machine away from a visitor at each frame of a play, and one frame more:
    /// nothing may come of the play after that, and the visitor must go on.
    void expectNothingFromAMachineTakenAway(const std::function<void(Game*)>& takeAway) {
        // Frames 0 to 76, each in a new game, cover the start, the middle and the last frame of a
        // play, and the moment after it.
        for (int frame = 0; frame <= kFramesPerDay + 1; ++frame) {
            startOver();
            // The Ref keeps the machine alive after it leaves the center, as its queue and plays
            // are still read.
            const Ref<Game> machine = putMachine(Blaster, 2, 6);
            const Client* client = invite(Student);
            ASSERT_TRUE(stepUntil(client, State::AtTarget));
            step(frame);
            // Noted after step(frame), so that a play already completed by then counts among the
            // starting figures.
            const int sales = center->getMonthlySales();
            const int fever = center->getFever();
            const int plays = machine->levelUpPlays;
            takeAway(machine);
            // One that was on its way there may arrive first.
            step(2);
            EXPECT_LT(machine->indexClientQueue(client), 0) << frame;
            EXPECT_NE(client->getState(), State::AtTarget) << frame;
            // Long enough for the rest of the interrupted play to run out, but too short for a
            // walk to a moved machine and a new play there.
            step(kFramesPerDay);
            EXPECT_EQ(center->getMonthlySales(), sales) << frame;
            EXPECT_EQ(center->getFever(), fever) << frame;
            EXPECT_EQ(machine->levelUpPlays, plays) << frame;
        }
    }
};

TEST_F(Visitors, ChooseByWeightWithTheFirstMachineOneShort) {
    // The weights come to 2, 1 and 1, so each of the four units stands for 200 stays. The first
    // machine is expected to get one unit instead of two, and the last gets two. The tolerance of
    // 50 is more than three standard deviations.
    weigh(putMachine(Blocks, 2, 5), 2);
    weigh(putMachine(Blocks, 2, 6), -20);
    // Only this machine is of a genre the student likes, so its weight can start 50 lower and
    // still come to 1.
    weigh(putMachine(Blaster, 2, 7), 1 - 50);
    weigh(putMachine(WideBlocks, 2, 11), 1);
    auto tally = tallyChoices(800);
    EXPECT_NEAR(tally[5], 200, 50);
    EXPECT_NEAR(tally[7], 200, 50);
    EXPECT_NEAR(tally[11], 400, 50);
    EXPECT_EQ(tally[6] + tally[-1], 0);
}

TEST_F(Visitors, ChooseNothingWithoutWeightAndTheOneMachineWithOneUnit) {
    weigh(putMachine(Blocks, 2, 5), -kAbilities.service);
    Game* second = putMachine(Blocks, 2, 6);
    weigh(second, 0);
    EXPECT_EQ(tallyChoices(5)[-1], 5);
    weigh(second, 1);
    EXPECT_EQ(tallyChoices(5)[6], 5);
    // Staff service adds to the weight: with Sam on this floor the two machines come to 0 and 1,
    // so the second is still the one chosen.
    weigh(second, 1 - kAbilities.service);
    hire(Sam);
    EXPECT_EQ(tallyChoices(5)[6], 5);
}

TEST_F(Visitors, PlayMoreOfWhatTheyLikeAndTwiceAsMuchInFever) {
    const Client* client = invite(Student);
    const auto drawPlays = [&](const Game* machine) {
        std::set<int> counts;
        for (int i = 0; i < 2000; ++i) {
            counts.insert(client->getPlayCount(*machine));
        }
        return counts;
    };
    Game* blocks = putMachine(Blocks, 2, 5);
    EXPECT_THAT(drawPlays(blocks), ElementsAre(2, 3, 4, 5));
    EXPECT_THAT(drawPlays(putMachine(Blaster, 2, 6)), ElementsAre(2, 3, 4, 5, 6));
    blocks->feverThreshold = 0;
    center->setIsFever(true);
    // Only even counts come up in a fever, because the drawn number is doubled.
    EXPECT_THAT(drawPlays(blocks), ElementsAre(2, 4, 6));
}

TEST_F(Visitors, PayForThePlaysThatAreLeftAndRaiseTheFeverWhereTheyLikeIt) {
    // The student likes shooters of fun 40 or more: a puzzle of 90 adds no fever, a shooter at
    // exactly 40 adds 1, and one above that adds 2.
    const struct {
        MachineType type;
        int fun;
        int fever;
    } cases[] = {{Blocks, 90, 0}, {Blaster, 40, 1}, {Blaster, 41, 2}};
    for (const auto& [type, fun, fever] : cases) {
        startOver();
        Game* machine = putMachine(type, 2, 6);
        machine->feverThreshold = fun;
        // With one play left just one is sold, though a visitor sets out to play at least two.
        machine->playsLeft = 1;
        EXPECT_TRUE(stepUntil(invite(Student), State::Away));
        EXPECT_EQ(center->getMonthlySales(), kPlayPrice);
        EXPECT_EQ(machine->playsLeft, 0);
        EXPECT_EQ(machine->levelUpPlays, 1);
        EXPECT_EQ(center->getFever(), fever);
    }
}

TEST_F(Visitors, TakeTurnsOfADayAtOneMachine) {
    const Game* machine = putMachine(Blocks, 2, 7);
    for (const int id : {Student, Nurse, Teacher}) {
        invite(id);
    }
    ASSERT_TRUE(stepUntil([=] { return machine->clientQueue.size() >= 2; }));
    const Client* second = machine->clientQueue[1];
    ASSERT_TRUE(stepUntil([=] { return machine->indexClientQueue(second) == 0; }));
    const int sales = center->getMonthlySales();
    // The second visitor's turn has just begun, so nothing may be earned for nearly a day.
    // Checking at 73 and 77 frames leaves two frames of play around the 75.
    step(kFramesPerDay - 2);
    EXPECT_EQ(center->getMonthlySales(), sales);
    step(4);
    EXPECT_GT(center->getMonthlySales(), sales);
}

TEST_F(Visitors, DoNotPayForAMachineThatWasSwappedUnderThem) {
    putMachine(Blocks, 2, 6);
    ASSERT_TRUE(stepUntil(invite(Student), State::AtTarget));
    step(10);
    center->removeCenterObject(2, 6, false);
    // The new machine has no plays, so any sale could only come from the play begun on the old
    // one.
    putMachine(Blaster, 2, 6)->playsLeft = 0;
    step(kFramesPerDay);
    EXPECT_EQ(center->getMonthlySales(), 0);
}

TEST_F(Visitors, EarnNothingFromAMachineRemovedUnderThem) {
    expectNothingFromAMachineTakenAway(
        [this](const Game* machine) { center->removeCenterObject(2, machine->col, false); });
}

TEST_F(Visitors, EarnNothingFromAMachineMovedAwayFromThem) {
    expectNothingFromAMachineTakenAway([this](Game* machine) {
        ASSERT_EQ(center->moveCenterObject(machine, 2, 11), GameCenter::MoveResult::Moved);
    });
}

TEST_F(Visitors, WalkOutAtClosingTimeWhileTheCalendarWaits) {
    putMachine(Blocks, 3, 5);
    const Client* client = invite(Student);
    ASSERT_TRUE(stepUntil(client, State::AtTarget));
    ASSERT_EQ(client->getCell().row, 3);
    // This cuts the play short, so nothing is paid, and the visitor has to come down from row 3 to
    // reach a door.
    center->setIsOpen(false);
    const int day = world->gameTime->getDayCount();
    ASSERT_TRUE(stepUntil(client, State::Away));
    EXPECT_EQ(world->gameTime->getDayCount(), day);
    EXPECT_TRUE(center->getGrid(2, client->getCell().col)->hasEntry());
    EXPECT_EQ(center->getMonthlySales(), 0);
    EXPECT_TRUE(closingTimeEnds());
}

using StaffMembers = WorldFixture;

TEST_F(StaffMembers, RefillTheirOwnFloorsAndLevelUpByIt) {
    Game* machines[] = {putMachine(WideBlocks, 2, 5), putMachine(Blocks, 3, 9),
                        putMachine(Blocks, 4, 9)};
    // Makes row 4 reachable, so its machine stays unfilled because Sam's floors are 2 and 3, not
    // for want of a way up.
    putStair(3, 9);
    for (Game* machine : machines) {
        machine->playsLeft = 3;
    }
    const Staff* staff = hire(Sam);
    ASSERT_TRUE(stepUntil([&] { return machines[0]->playsLeft == kMaxPlays; }));
    EXPECT_EQ(staff->repairExp, 1);
    step(20 * kFramesPerDay);
    EXPECT_EQ(machines[1]->playsLeft, kMaxPlays);
    EXPECT_EQ(machines[2]->playsLeft, 3);
    // Two refills meet the first entry of experienceNeeded, which is 2. The level rises, the count
    // starts again at 0, and the bonus turns 10, 20, 30, 40 into 11, 22, 33, 44.
    EXPECT_THAT(levelUps, ElementsAre(true));
    EXPECT_EQ(staff->getCurrentLv(), 2);
    EXPECT_EQ(staff->repairExp, 0);
    EXPECT_EQ(staff->getAbilities(), (Abilities{11, 22, 33, 44}));
}

TEST_F(StaffMembers, LearnNothingFromAMachineThatIsGone) {
    const std::function<void(Game*)> takeAways[] = {
        [this](const Game*) { center->removeCenterObject(2, 6, false); },
        [this](Game* machine) { center->moveCenterObject(machine, 2, 11); }};
    for (const auto& takeAway : takeAways) {
        startOver();
        const Ref<Game> machine = putMachine(Blocks, 2, 6);
        machine->playsLeft = 3;
        const Staff* staff = hire(Sam);
        ASSERT_TRUE(stepUntil(staff, State::AtTarget));
        takeAway(machine);
        // Checked as soon as the job is given up, because a moved machine still needs its refill
        // and may get it later.
        ASSERT_TRUE(stepUntil(staff, State::Walking));
        EXPECT_EQ(staff->repairExp, 0);
        EXPECT_EQ(machine->playsLeft, 3);
    }
}

TEST_F(StaffMembers, GetABonusOnlyForAStepUp) {
    // Each case starts from kCareer in the post `from`. Going from 4 to 5 brings the bonus at
    // level 2 but not at level 1, where that track already stands, and 18 to 18 works the same
    // way. Going from 1 to 8 skips posts and brings none.
    const struct {
        int from;
        int to;
        int level;
        bool applied;
    } cases[] = {{1, 2, 1, true},  {2, 5, 2, false},  {4, 5, 2, true},   {4, 5, 1, false},
                 {1, 8, 2, false}, {1, 18, 2, false}, {18, 18, 2, true}, {18, 18, 1, false}};
    for (const auto& [from, to, level, applied] : cases) {
        const auto staff = Staff::create(DBHelper::findDBData<StaffDBValue>(Sam), nullptr,
                                         StaffAbilityData{.postId = from, .career = kCareer});
        staff->setDelegate(this);
        staff->setCurrentLv(post(from), post(to), level);
        EXPECT_EQ(levelUps.back(), applied) << from << " to " << to;
        EXPECT_EQ(staff->getAbilities(), applied ? kBonus : Abilities{});
        EXPECT_EQ(staff->getPost()->id, to);
        EXPECT_EQ(staff->getCurrentLv(), level);
    }
    EXPECT_EQ(Staff::getNextPostId(3), 4);
    // Posts 4 and 16 end their groups of four, 17 and 20 lie beyond the groups, and 0 is no post.
    for (const int last : {0, 4, 16, 17, 20}) {
        EXPECT_EQ(Staff::getNextPostId(last), -1);
    }
}

TEST_F(StaffMembers, CountAndCostOnlyWhilePlacedAndKeepWhatTheyLearnt) {
    Staff* sam = hire(Sam);
    const Staff* poppy = hire(Poppy, 4);
    EXPECT_EQ(people->findStaffInLevel(3), sam);
    EXPECT_EQ(people->findStaffByLevels(4, 5), poppy);
    sam->setCurrentLv(post(1), post(2), 3);
    people->removePerson(ItemType::Staff, Sam);
    // Replaces the world and its people, so sam and poppy must not be used below. The checks go
    // through people or a new hire.
    reload();
    EXPECT_EQ(people->findStaffInLevel(3), nullptr);
    EXPECT_EQ(people->getStaffCount(), 1);
    people->deductStaffSalary();
    EXPECT_EQ(center->getMonthlyExpenses(), 2000);
    EXPECT_EQ(hire(Sam)->getTrackPostId(1), 2);
    EXPECT_EQ(people->getTotalStaffSalary(), 3000);
}

TEST_F(StaffMembers, DismissedInTheDoorwayStartAfreshWhenHiredAgain) {
    const Staff* sam = hire(Sam);
    // Leaves Sam in the doorway. If this entry simply carried on after the second hire, he would
    // be inside 20 frames later.
    step(25);
    people->removePerson(ItemType::Staff, Sam);
    hire(Sam);
    step(20);
    EXPECT_FALSE(sam->isInside());
    EXPECT_TRUE(stepUntil(sam, State::Walking));
}

TEST_F(StaffMembers, AreTakenOverFromAFinishedGameUnlessTheirCareerCannotBe) {
    StaffAbilityData carried[] = {{Sam, {91, 92, 93, 94}, 7, 6, kCareer},
                                  {Poppy, {9, 9, 9, 9}, 7, 1, kCareer}};
    // A level that the career cannot hold rules out the whole record, so Poppy starts with the
    // abilities from the table.
    carried[1].career.tracks[0].level = 99;
    ASSERT_TRUE(Utils::saveStaffAbilities(carried));
    const Staff* sam = hire(Sam);
    EXPECT_EQ(sam->getAbilities(), carried[0].abilities);
    EXPECT_EQ(sam->getPost()->id, 6);
    EXPECT_EQ(sam->getSalary(), 1000);
    EXPECT_EQ(hire(Poppy)->getAbilities(), kAbilities);
}

using Arrivals = WorldFixture;

TEST_F(Arrivals, TheFirstComesAfterTheIntroductionAndTheOthersFourSecondsLater) {
    step(100);
    EXPECT_THAT(visitorIds(), IsEmpty());
    world->progression->isIntroShown = true;
    // The next visitor is due 120 frames after the first. The 118 and 5 frames lie around that
    // point, and the reload between them shows that the wait is saved.
    step(118);
    EXPECT_THAT(visitorIds(), ElementsAre(Student));
    reload();
    step(5);
    EXPECT_THAT(visitorIds(), ElementsAre(Student, Nurse));
    EXPECT_THAT(firstClients, ElementsAre(Student));
}

TEST_F(Arrivals, NobodyIsAddedTwice) {
    world->progression->isIntroShown = true;
    invite(Reporter);
    invite(Nurse);
    people->addPerson(ItemType::Client, Nurse, 0, 0);
    step(4 * kFramesPerDay);
    EXPECT_THAT(visitorIds(), ElementsAre(Reporter, Nurse, Student));
    EXPECT_THAT(firstClients, ElementsAre(Reporter));
}

TEST_F(Arrivals, AOneStayVisitorIsDroppedWithoutHoldingUpTheNext) {
    people->activeClientWithJobTitle("teach", true);
    invite(Nurse);
    const auto record = world->getDataStruct();
    for (PersonSaveData& person : std::span(record->persons).first(2)) {
        person.state = static_cast<int>(State::Away);
    }
    use(GameWorld::create(*record));
    step();
    EXPECT_THAT(visitorIds(), ElementsAre(Nurse));
    // One frame of waiting shows that the nurse was updated in the same step that dropped the
    // visitor before her.
    EXPECT_EQ(people->findClient(Nurse)->getDataStruct().awayElapsed, kFrame);
}

TEST_F(Arrivals, OpeningAOneStayVisitorForGoodKeepsIt) {
    const std::function<void()> openings[] = {
        [this] { invite(Idol); }, [this] { people->activeClientWithJobTitle("richman", false); },
        [this] { people->openSpecialChara(Blaster); }};
    for (const auto& openForGood : openings) {
        startOver();
        people->activeClientWithJobTitle("richman", true);
        openForGood();
        people->activeClientWithJobTitle("richman", true);
        step(3 * kFramesPerDay);
        EXPECT_THAT(visitorIds(), ElementsAre(Idol));
    }
}

TEST_F(Arrivals, SpecialVisitorsComeOnceForTheirMachine) {
    people->openSpecialChara(Blocks);
    people->openSpecialChara(Blaster);
    people->openSpecialChara(Blaster);
    EXPECT_THAT(specialClients, ElementsAre(Idol, Champion));
    EXPECT_TRUE(world->progression->getItem(ItemType::Client, Champion)->opened);
}

TEST_F(Arrivals, FansAreWonByEnoughFunAndReportedOnceInReverse) {
    for (const int id : {Student, Idol, Nurse}) {
        invite(id);
    }
    putMachine(Blocks, 2, 5);
    // One short of the 40 that all three visitors ask for.
    putMachine(Blaster, 2, 6)->feverThreshold = 39;
    people->becomeFans(center, world);
    EXPECT_EQ(people->getFansCount(), 0);
    putMachine(Blaster, 2, 11);
    putMachine(Blaster, 2, 12);
    people->becomeFans(center, world);
    people->becomeFans(center, world);
    step();
    EXPECT_THAT(newFans, ElementsAre(Nurse, Idol, Student));
}

} // namespace
} // namespace kelvaro
