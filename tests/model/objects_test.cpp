/*
 * Checks how machines, doors and stairs behave when placed in the fixture's center. Tests that
 * depend on time move it on with run or center->update, stop just before and just after a change,
 * and read the object's state together with its picture. Other tests set an object up and compare
 * its figures directly.
 */
#include "model/center_fixture.h"
#include "model/people/client.h"

#include <filesystem>

namespace kelvaro {
namespace {

using Objects = CenterFixture;

TEST_F(Objects, AMachineIsBuiltInThreeStagesOfTwoDaysWhileTheCenterIsOpen) {
    const Ref<Game> game = put(machine(Wide), 2, 5);
    const Sprite* scaffold = game->getChildByTag<Sprite>(101);

    // Stages of 5 seconds each end at 5, 10 and 15 seconds. The runs add up to 4.9, 5.2, 14.9 and
    // 15.4, so they stand on either side of the first and the last change.
    run(4.9f);
    EXPECT_EQ(game->state, Game::State::Building1);
    run(0.3f);
    EXPECT_EQ(game->state, Game::State::Building2);
    EXPECT_EQ(scaffold->getTextureRect().x, 32);
    run(9.7f);
    EXPECT_EQ(game->state, Game::State::Building3);
    run(0.5f);
    EXPECT_EQ(game->state, Game::State::Open);
    EXPECT_FALSE(scaffold->isVisible());
}

TEST_F(Objects, AMachineClosesWhenItsPlaysRunOutAndOpensWhenRefilled) {
    const Ref<Game> game = put(machine(Wide), 2, 5);
    const Sprite* shutter = game->getChildByTag<Sprite>(1601);

    game->playsLeft = 0;
    run(0.5f);
    EXPECT_TRUE(game->isClosing());
    // Comes half a second into the closing and must change nothing: after another half second the
    // shutter is done, while a restarted one would still be moving.
    game->close();
    run(0.5f);
    EXPECT_FALSE(game->isClosing()) << "closing again restarted the shutter";
    EXPECT_EQ(shutter->getTextureRect().x, 160);

    game->playsLeft = 1;
    run(1);
    EXPECT_EQ(game->state, Game::State::Open);
    EXPECT_EQ(shutter->getTextureRect().x, 0);
}

TEST_F(Objects, AMachineStaysShutWithTheCenterAndReopensCompleteAndRefilled) {
    const Ref<Game> game = put(machine(Pinball), 2, 5);
    game->playsLeft = 3;

    center->setIsOpen(false);
    run(1);
    EXPECT_EQ(game->state, Game::State::Closed);
    EXPECT_FALSE(game->getChildByTag(100)->isVisible());

    center->setIsOpen(true);
    // No time has run since the center opened, so both the state and the refill to 30 plays have
    // to come from setIsOpen itself.
    EXPECT_EQ(game->state, Game::State::Open);
    EXPECT_EQ(game->playsLeft, 30);
}

TEST_F(Objects, EnoughPlaysOfferALevelUpUntilItIsTaken) {
    const Ref<Game> game = put(machine(Pinball), 2, 7);
    // One play short of the ten that bring the offer.
    game->levelUpPlays = 9;
    center->update(0);
    EXPECT_FALSE(game->levelUpMarker->isVisible());
    game->levelUpPlays = 10;
    center->update(0);
    center->update(0);
    EXPECT_TRUE(game->levelUpMarker->isVisible());
    EXPECT_EQ(levelUpReports, 2);

    game->levelUp(3, 1, 1);
    center->update(0);
    EXPECT_FALSE(game->levelUpMarker->isVisible());
    EXPECT_THAT((std::array{game->level, game->playsLeft, game->feverThreshold, game->playPrice,
                            game->popular, game->currentMaintain, game->levelUpPlayCnt,
                            game->getOfferedPoints()}),
                testing::ElementsAre(2, 33, 51, 200, 48, 565, 20, 6));
}

TEST_F(Objects, ADoorClosesByItselfUnlessPausedAndIsFreedAfterADay) {
    const Ref<Entry> door = put(Entry::create(), 2, 4);
    door->open();
    door->setIsUsing(true);
    run(2.4f);
    EXPECT_TRUE(door->getIsUsing());
    EXPECT_EQ(door->picture->getTextureRect().x, 64);
    run(0.3f);
    EXPECT_FALSE(door->getIsUsing());

    center->pauseDoorAction();
    // Five seconds is far more than the door needs to close once it is resumed, so only the pause
    // can keep it open.
    run(5);
    EXPECT_TRUE(door->isOpen);
    center->resumeDoorAction();
    run(1.5f);
    EXPECT_FALSE(door->isOpen);
    EXPECT_EQ(door->picture->getTextureRect().x, 0);
}

TEST_F(Objects, TurningAStairMirrorsItsPictureAndItsBoardingPoints) {
    const Ref<Stair> escalator = stair(Stair::StairType::Escalator);
    EXPECT_TRUE(escalator->picture->isFlippedX());
    EXPECT_EQ(escalator->getUpOffset(), (Point{10, 46}));

    escalator->setDirection(Stair::Direction::Left);
    EXPECT_FALSE(escalator->picture->isFlippedX());
    // Turning mirrors x, from 10 to -10, and keeps the height of 46.
    EXPECT_EQ(escalator->getUpOffset(), (Point{-10, 46}));
    EXPECT_EQ(escalator->getDownOffset(), (Point{10, 4}));
    EXPECT_EQ(escalator->getSpeed(), stair()->getSpeed() * 2);
}

TEST_F(Objects, ANewStairShowsItsWholePicture) {
    // Copied before stair() is called, so that the height compared below is that of a real
    // picture.
    std::filesystem::copy_file(KELVARO_ASSET_DIR "/srair_lv1.png",
                               std::filesystem::path(assets.getPath()) / "stair.png");
    EXPECT_GT(stair()->picture->getContentSize().height, kFloorHeight);
}

TEST_F(Objects, AMachineKeepsNoVisitorAliveOnceItOrItsCenterIsGone) {
    const Ref<Client> visitor = Client::create(ClientDBValue::create({}), nullptr);
    const Ref<Game> removed = put(machine(Pinball), 2, 5);
    const Ref<Game> standing = put(machine(Racer), 2, 6);
    removed->addClientToQueue(visitor);
    standing->addClientToQueue(visitor);
    EXPECT_EQ(removed->indexClientQueue(visitor), 0);

    center->removeCenterObject(2, 5, false);
    removed->addClientToQueue(visitor);
    EXPECT_EQ(removed->indexClientQueue(visitor), -1);

    use(GameCenter::create());
    run(0.1f);
    // The test's own Refs still hold both machines, so a count of 1 shows that their queues let go
    // of the visitor, not that the machines were freed.
    EXPECT_EQ(visitor->getRefCount(), 1);
}

} // namespace
} // namespace kelvaro
