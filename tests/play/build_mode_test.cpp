/*
 * Plays build mode through its screens, as a player would: open the catalogue, pick a row, confirm
 * cells, leave. A pick closes the catalogue and puts a preview on the map, and each confirmed cell
 * then builds, moves or removes something or shows a refusal. The tests compare money, expenses,
 * fever and goals before and after. Time in the center stands still until build mode ends.
 */
#include "dialogs/construction/build_dialog_layer.h"
#include "dialogs/construction/build_preview.h"
#include "dialogs/construction/remove_conflict_dialog_layer.h"
#include "support/build_fixture.h"

namespace kelvaro {
namespace {

using testing::ElementsAre;

// Cells of the starting center.
constexpr Grid kDoor{2, 8};
constexpr Grid kBareFloor{2, 11};
// A machine and a stair can share a cell, and then the remove tool has to ask which of them is
// meant.
constexpr Grid kMachineAndStair{2, 7};
constexpr Grid kMachineUpstairs{3, 8};
constexpr Grid kFloorUpstairs{3, 9};
constexpr Grid kAboveTheRoof{4, 8};
constexpr Grid kThinAir{5, 12};

class BuildModeTest : public BuildFixture {
protected:
    void openCatalog(BuildDialogLayer::TAG tab = BuildDialogLayer::FACILITIES) {
        // Goes back to plain play first, so a test can open the catalogue from whatever screen its
        // last step left, including build mode.
        player().returnToPlay();
        player().chooseMenuItem(MenuLayer::Build);
        tapButton(tab);
    }

    void pick(const std::string& name, BuildDialogLayer::TAG tab = BuildDialogLayer::FACILITIES) {
        openCatalog(tab);
        pickRow(name);
    }

    void pickMachine(int id) { pick(nameOf(id), BuildDialogLayer::ARCADES); }

    /// Confirms the cell, and returns the expense that was booked for it.
    int costOfConfirming(Grid cell) {
        // Takes both totals first, so each call also checks that the money spent equals the
        // expense booked. A result of 0 means that nothing was charged, which the tests use as the
        // sign of a refusal.
        const int money = center().getMoney();
        const int expenses = center().getMonthlyExpenses();
        player().confirmCell(cell);
        EXPECT_EQ(center().getMonthlyExpenses() - expenses, money - center().getMoney());
        return money - center().getMoney();
    }

    /// The titles of the open tab's rows from this page on, with a star after those marked new.
    std::vector<std::string> readCatalog() {
        std::vector<std::string> titles;
        // Turns pages until there is no button for a next one, and leaves the dialog on its last
        // page. A second call without reopening therefore starts from there.
        for (;; player().press(DialogLayer::NEXT)) {
            for (CustomCell2* row : findTop<BuildDialogLayer>()->getRows()) {
                // Rows without a visible label are left out, so a page that is not full adds no
                // empty titles.
                if (const auto labels = findVisible<Label>(*row); !labels.empty()) {
                    titles.push_back(labels.front()->getString() + (wearsBadge(*row) ? "*" : ""));
                }
            }
            if (!shows(DialogLayer::NEXT)) {
                return titles;
            }
        }
    }

    bool tabWearsBadge(BuildDialogLayer::TAG tab) {
        Node* content = findTop<BuildDialogLayer>()->getChildByTag(DialogLayer::CONTENT);
        return wearsBadge(*content->getChildByTag(BuildDialogLayer::TAB_MENU)->getChildByTag(tab));
    }

    static bool wearsBadge(Node& node) { return countPictures(node, "new.png") > 0; }

    // Refers to the entry in the database itself, so a test that assigns to it changes the goals
    // which the game then checks.
    static UpgradeDBValue& firstGoals() { return *DBHelper::findDBData<UpgradeDBValue>(1); }
};

TEST_F(BuildModeTest, BuildsAMachineAndCopiesOfItWhileTimeStandsStill) {
    progression().isBuildMsgShown = false;
    // Two more machines are needed for this goal, while the required game is met by the first one.
    // The two goals are thus reached at different placings and can be told apart.
    firstGoals().gameCount = center().getGameCount() + 2;
    firstGoals().requiredGameId = kHoopLoop;
    player().chooseMenuItem(MenuLayer::Build);
    EXPECT_EQ(player().confirmCards(), 2);
    tapButton(BuildDialogLayer::ARCADES);
    pageTo(nameOf(kHoopLoop));
    EXPECT_TRUE(findLabel(Utils::getFormatMoneyStr(typeOf(kHoopLoop).price)));
    tapText(nameOf(kHoopLoop));

    const int fever = center().getFever();
    // A tap only moves the preview to the cell; nothing is built until the cell is confirmed.
    player().tapCell(kBareFloor);
    EXPECT_FALSE(at(kBareFloor).hasGame());
    EXPECT_EQ(findTop<BuildPreview>()->getPosition(), at(kBareFloor).getPosition());
    EXPECT_EQ(costOfConfirming(kBareFloor), typeOf(kHoopLoop).price);
    EXPECT_EQ(at(kBareFloor).game->id, kHoopLoop);
    EXPECT_EQ(center().getFever(), fever + 1);
    EXPECT_TRUE(progression().getItem(ItemType::Game, kHoopLoop)->bought);
    EXPECT_TRUE(progression().isRequiredGameGoalMet);
    EXPECT_FALSE(progression().isGameCountGoalMet);

    EXPECT_EQ(costOfConfirming(kDoor), 0);
    EXPECT_TRUE(isTextShown(Msg::CannotBuildHere));
    EXPECT_EQ(costOfConfirming({2, 5}), typeOf(kHoopLoop).price);
    // The same pick can be placed again, and each placing must make a machine of its own, not put
    // one object into two cells.
    EXPECT_NE(at({2, 5}).game, at(kBareFloor).game);
    EXPECT_TRUE(progression().isGameCountGoalMet);
    EXPECT_FALSE(screen().getIsUpdate());

    tapText(Msg::Back);
    EXPECT_TRUE(screen().getIsUpdate());
    EXPECT_FALSE(center().getIsBuildMode());
    EXPECT_FALSE(findTop<BuildPreview>());
    EXPECT_TRUE(findLabel(getText(Msg::Menu)));
}

TEST_F(BuildModeTest, TheCatalogueSortsByGenreAndMarksWhatIsNew) {
    // With no machine open and no bridge on offer, the tab for specials is empty and has no pages
    // to turn.
    for (DBValueSaveData& item : progression().items) {
        if (item.type == ItemType::Game) {
            item.opened = item.isNew = false;
        }
    }
    openCatalog(BuildDialogLayer::SPECIALS);
    EXPECT_THAT(readCatalog(), ElementsAre());
    EXPECT_FALSE(shows(DialogLayer::PREVIOUS));

    for (DBValueSaveData& item : progression().items) {
        if (item.type == ItemType::Game) {
            // Opens one machine for each tab, and marks only the one among the arcades as new.
            item.opened = item.id == kFern || item.id == kTotRocket || item.id == kWeeWheel;
            item.isNew = item.id == kTotRocket;
        }
    }
    progression().isEscalatorOpened = progression().isBridgeOpened = true;
    openCatalog();
    EXPECT_THAT(readCatalog(),
                ElementsAre("Remove", "Move", "Floor", "Stair", "Escalator*", nameOf(kFern)));
    // The tab being looked at has lost its badge, while the new row in it keeps its star. The
    // other two tabs still wear theirs.
    EXPECT_FALSE(tabWearsBadge(BuildDialogLayer::FACILITIES));
    EXPECT_TRUE(tabWearsBadge(BuildDialogLayer::ARCADES));
    EXPECT_TRUE(tabWearsBadge(BuildDialogLayer::SPECIALS));
    tapButton(BuildDialogLayer::ARCADES);
    EXPECT_THAT(readCatalog(), ElementsAre(nameOf(kTotRocket) + '*'));
    tapButton(BuildDialogLayer::SPECIALS);
    EXPECT_THAT(readCatalog(), ElementsAre("Bridge*", nameOf(kWeeWheel)));
    tapButton(BuildDialogLayer::FACILITIES);
    // The tab comes back at the page where it was left, so only the last three of its six rows are
    // read. The star is still there because the dialog has stayed open.
    EXPECT_THAT(readCatalog(), ElementsAre("Stair", "Escalator*", nameOf(kFern)));
    EXPECT_TRUE(shows(DialogLayer::PREVIOUS));

    // Only a newly opened catalogue shows the escalator without its star.
    openCatalog();
    EXPECT_THAT(readCatalog(), testing::Contains("Escalator"));
}

// The row is held by one finger while the button for the next page is pressed. If the page turned,
// letting go would pick whatever row had come under the finger, so the picture of the remove tool
// proves that it did not.
TEST_F(BuildModeTest, ASecondFingerCannotTurnThePageUnderAHeldRow) {
    openCatalog();
    const Point row = findLabel("Remove")->getSceneBox().center();
    game().down(1, row);
    player().press(DialogLayer::NEXT);
    game().up(1, row);
    EXPECT_EQ(findTop<BuildPreview>()->getPicture()->getTexture(),
              director().getTextures().getTexture("remove.png"));
}

TEST_F(BuildModeTest, ARowThatIsHeldWhenACardOpensOverItPicksNothing) {
    openCatalog();
    const Point row = findLabel("Remove")->getSceneBox().center();
    game().down(1, row);
    game().runFrames(1);
    people().addPerson(ItemType::Staff, 1, 2, 3);
    Staff& staff = *people().findStaff(1);
    // The new level opens the card while the finger is still down on the row. Letting go must then
    // not reach the catalogue beneath.
    staff.setCurrentLv(staff.getPost(), staff.getPost(), 2);
    game().up(1, row);
    game().runFrames(1);
    EXPECT_FALSE(center().getIsBuildMode());
}

TEST_F(BuildModeTest, ShortMoneyIsRefusedAtThePickAndAtEachPlacing) {
    const int price = typeOf(kTotRocket).price;
    // One short of the price is refused at the pick, and confirming the card brings the catalogue
    // back with time still stopped. The exact price is enough for one machine and leaves 0, so the
    // second placing is refused.
    center().setMoney(price - 1);
    pickMachine(kTotRocket);
    EXPECT_TRUE(isTextShown(Msg::NotEnoughMoney));
    EXPECT_FALSE(findTop<BuildDialogLayer>());
    player().press(DialogLayer::CONFIRM);
    EXPECT_FALSE(screen().getIsUpdate());

    center().setMoney(price);
    tapText(nameOf(kTotRocket));
    EXPECT_EQ(costOfConfirming(kBareFloor), price);
    EXPECT_EQ(costOfConfirming(kFloorUpstairs), 0);
    EXPECT_TRUE(isTextShown(Msg::NotEnoughMoney));
    player().press(DialogLayer::CONFIRM);
    EXPECT_FALSE(at(kFloorUpstairs).hasGame());
    EXPECT_FALSE(screen().getIsUpdate());

    // This card has no catalogue to bring back.
    tapText(Msg::Back);
    EXPECT_FALSE(screen().hasOpenDialog());
    EXPECT_TRUE(screen().getIsUpdate());
}

TEST_F(BuildModeTest, StairsTurnAndEachTypeHasItsLimit) {
    progression().isEscalatorOpened = true;
    pick("Stair");
    // A plain stair is refused on this floor, as it already has as many as it may. The loop below
    // builds its two stairs one floor up.
    EXPECT_EQ(costOfConfirming(kBareFloor), 0);
    EXPECT_TRUE(findLabel(getText(Msg::StairLimitPrefix) + getText(Msg::Floor)));
    player().press(DialogLayer::CONFIRM);

    tapText(Msg::TurnStair);
    EXPECT_TRUE(findTop<BuildPreview>()->getPicture()->isFlippedX());
    for (const Grid cell : {kFloorUpstairs, Grid{3, 6}}) {
        EXPECT_EQ(costOfConfirming(cell), 5'000);
        EXPECT_EQ(at(cell).stair->getDirection(), Stair::Direction::Right);
        // The turn has to outlast each placing, so that a row of stairs can be built facing the
        // same way.
        EXPECT_TRUE(findTop<BuildPreview>()->getPicture()->isFlippedX());
    }

    pick("Escalator");
    // Escalators are counted apart from stairs: one fits on the floor that has just refused a
    // stair, and a second one there is refused. A new pick also starts unturned, hence the
    // direction Left.
    EXPECT_EQ(costOfConfirming(kBareFloor), 42'000);
    EXPECT_EQ(at(kBareFloor).stair->getDirection(), Stair::Direction::Left);
    EXPECT_EQ(costOfConfirming({2, 6}), 0);
    EXPECT_TRUE(isTextShown(Msg::EscalatorLimitSuffix));
}

// The order of the cells matters. The first floor can be reached and brings no card, the second
// lies above the roof and brings the hint, and the third is up there too but comes after the hint
// has been given.
TEST_F(BuildModeTest, WhatNobodyCanReachIsPointedOutOnceOnLeaving) {
    progression().isUnreachableMsgShown = false;
    for (const auto& [cell, cards] :
         {std::pair{Grid{3, 12}, 0}, {kAboveTheRoof, 1}, {Grid{4, 9}, 0}}) {
        pick("Floor");
        EXPECT_EQ(costOfConfirming(cell), 500);
        tapText(Msg::Back);
        EXPECT_EQ(isTextShown(Msg::UnreachableHint), cards == 1);
        EXPECT_EQ(player().confirmCards(), cards);
    }
}

TEST_F(BuildModeTest, TheBridgeEndsBuildModeAndLeavesTheCatalogue) {
    progression().isBridgeOpened = true;
    center().setMoney(600'000);
    pick("Bridge", BuildDialogLayer::SPECIALS);
    EXPECT_EQ(costOfConfirming(kFloorUpstairs), 500'000);
    EXPECT_TRUE(center().getIsHasBridge());
    EXPECT_TRUE(progression().isBridgeBuilt);
    // Build mode ends by itself after the bridge, where a machine or a stair could be placed
    // again.
    EXPECT_FALSE(center().getIsBuildMode());
    EXPECT_TRUE(screen().getIsUpdate());

    // The game speed serves as a time in seconds here, and the extra 0.1 takes the wait safely
    // past it.
    game().wait(GameTime::getGameSpeed() + 0.1);
    EXPECT_TRUE(isTextShown(Msg::BridgeOpened));
    openCatalog(BuildDialogLayer::SPECIALS);
    EXPECT_FALSE(findLabel("Bridge"));
}

TEST_F(BuildModeTest, TheFirstBridgePutsOutTheBuildBadge) {
    // Clears all other marks first, as a machine that is still new would keep the badge lit after
    // the bridge is built.
    for (DBValueSaveData& item : progression().items) {
        item.isNew = false;
    }
    progression().isBridgeOpened = true;
    center().setMoney(600'000);
    pick("Bridge", BuildDialogLayer::SPECIALS);
    player().confirmCell(kFloorUpstairs);
    ASSERT_TRUE(progression().isBridgeBuilt);
    player().pressMenuButton();
    const auto items = findVisible<MenuItem>(*screen().menuLayer);
    const auto build = std::find_if(items.begin(), items.end(), [](const MenuItem* item) {
        return item->getTag() == MenuLayer::Build;
    });
    ASSERT_NE(build, items.end());
    EXPECT_EQ(countPictures(**build, "new.png"), 0);
}

TEST_F(BuildModeTest, AnAwaitedMachineBringsItsSpecialVisitor) {
    // Makes the visitor wait for this very machine. He must still be missing after the pick and
    // come only with the placing.
    DBHelper::findDBData<ClientDBValue>(Client::kFirstSpecialId)->likes[0].target = kTotRocket;
    pickMachine(kTotRocket);
    EXPECT_FALSE(people().findClient(Client::kFirstSpecialId));
    player().confirmCell(kBareFloor);
    EXPECT_TRUE(people().findClient(Client::kFirstSpecialId));
}

TEST_F(BuildModeTest, TheMoveToolChargesOnlyForAMove) {
    // Holding the machine lets the test check that the same object arrives in the new cell, not a
    // copy.
    const Ref<Game> machine = at(kMachineUpstairs).game;
    pick("Move");
    // Set after the pick, so money plays no part in the refusals. The move further down still goes
    // through and takes the money to 1 - 10'000 = -9'999.
    center().setMoney(1);
    EXPECT_EQ(costOfConfirming(kBareFloor), 0);
    EXPECT_TRUE(isTextShown(Msg::NothingToMove));

    player().confirmCell(kMachineUpstairs);
    EXPECT_EQ(costOfConfirming(kMachineUpstairs), 0);
    EXPECT_TRUE(isTextShown(Msg::CannotMoveHere));

    player().confirmCell(kMachineUpstairs);
    EXPECT_EQ(costOfConfirming(kBareFloor), 10'000);
    EXPECT_EQ(at(kBareFloor).game, machine);
    EXPECT_FALSE(at(kMachineUpstairs).hasGame());
    EXPECT_EQ(center().selectedGrid, Grid{});

    // Leaving lets go of a machine that was picked up.
    player().confirmCell(kBareFloor);
    center().setMoney(10'000);
    pick("Move");
    EXPECT_EQ(costOfConfirming(kFloorUpstairs), 0);
    EXPECT_EQ(at(kBareFloor).game, machine);
}

TEST_F(BuildModeTest, TheRemoveToolSparesFloorsAndDoors) {
    // Makes this machine the required one and marks its goal as met, so the test can see that
    // removing it takes the goal back.
    firstGoals().requiredGameId = at(kMachineUpstairs).game->id;
    progression().isRequiredGameGoalMet = true;
    pick("Remove");
    center().setFever(10);
    // Removing is not held up by a lack of money: the 5'000 below are charged although only 1 is
    // left.
    center().setMoney(1);
    for (const auto& [cell, refusal] : {std::pair{kThinAir, Msg::NothingToRemove},
                                        {kBareFloor, Msg::CannotRemoveFloor},
                                        {kDoor, Msg::CannotRemoveDoor}}) {
        EXPECT_EQ(costOfConfirming(cell), 0);
        EXPECT_TRUE(isTextShown(refusal));
    }
    EXPECT_EQ(costOfConfirming(kMachineUpstairs), 5'000);
    EXPECT_FALSE(at(kMachineUpstairs).hasGame());
    EXPECT_EQ(center().getFever(), 9);
    EXPECT_FALSE(progression().isRequiredGameGoalMet);
}

// Removing through the chooser costs the same 5'000 each time, but unlike a direct removal it
// changes neither the fever nor the goal. Going back from the chooser costs nothing.
TEST_F(BuildModeTest, TheChooserRemovesOneOfTwoAndLeavesFeverAndGoalAlone) {
    firstGoals().requiredGameId = at(kMachineAndStair).game->id;
    progression().isRequiredGameGoalMet = true;
    pick("Remove");
    center().setFever(10);
    const int money = center().getMoney();

    player().confirmCell(kMachineAndStair);
    player().press(DialogLayer::BACK);
    EXPECT_EQ(center().getMoney(), money);

    player().confirmCell(kMachineAndStair);
    tapButton(RemoveConflictDialogLayer::MACHINE);
    EXPECT_FALSE(at(kMachineAndStair).hasGame());
    EXPECT_TRUE(at(kMachineAndStair).hasStair());

    // This cell holds a machine and a stair as well, so the other choice can be tried on it.
    player().confirmCell({2, 10});
    tapButton(RemoveConflictDialogLayer::STAIR);
    EXPECT_TRUE(at({2, 10}).hasGame());
    EXPECT_FALSE(at({2, 10}).hasStair());

    EXPECT_EQ(center().getMoney(), money - 10'000);
    EXPECT_EQ(center().getFever(), 10);
    EXPECT_TRUE(progression().isRequiredGameGoalMet);
    EXPECT_FALSE(screen().hasOpenDialog());
    EXPECT_TRUE(center().getIsBuildMode());
}

TEST_F(BuildModeTest, TheChooserLiesOverTheDisplayAndCannotOutlastBuildMode) {
    game().resize(960, 640);
    game().runFrames(2);
    pick("Remove");
    // The place is noted before the chooser opens, so the test can later tap the button where it
    // lies beneath.
    const Point leaveButton = findLabel(getText(Msg::Back))->getSceneBox().center();
    player().confirmCell(kMachineAndStair);
    // The last child is drawn on top, so the chooser has to be that one to cover the display of
    // build mode.
    EXPECT_EQ(screen().getChildren().back(), findTop<RemoveConflictDialogLayer>());

    // The covered button must not react, or build mode would end with the chooser still open. Once
    // the chooser is closed, the same tap leaves as usual.
    game().tap(leaveButton);
    EXPECT_TRUE(center().getIsBuildMode());
    player().press(DialogLayer::BACK);
    game().tap(leaveButton);
    EXPECT_TRUE(screen().getIsUpdate());
}

} // namespace
} // namespace kelvaro
