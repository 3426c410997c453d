/*
 * Checks how people are hired, dismissed and moved between posts, by pressing the menus, lists and
 * cards a player would and then reading the dialogs and the model. Many tests begin with
 * hireFirstApplicant, use promote to give that person a history of posts, and open the job grid to
 * see or take its offers. Rows and cells are looked up in the open dialog at the moment of the
 * tap, so each tap depends on the step before it having left the right dialog open.
 */
#include "dialogs/people/change_job_dialog_layer.h"
#include "dialogs/people/level_staff_dialog_layer.h"
#include "dialogs/people/staff_list_dialog_layer.h"
#include "support/play_fixture.h"

#include <fmt/core.h>

namespace kelvaro {
namespace {

using testing::UnorderedElementsAre;
using enum DialogLayer::TAG;

const PostDBValue* getPost(int id) {
    return DBHelper::findDBData<PostDBValue>(id);
}

class StaffTest : public QuietPlayFixture {
protected:
    // Also true for a class derived from Dialog, and false when findTopDialog gives null, since
    // casting a null pointer gives null.
    template <class Dialog>
    bool isOnTop() {
        return dynamic_cast<Dialog*>(Player::findTopDialog()) != nullptr;
    }

    std::vector<Ref<Staff>> getApplicants() {
        return progression().getOpenedStaffs(false, world());
    }
    void tapRow(std::size_t row) {
        tapNode(findTop<FloorListDialogLayer>()->getRows()[row]->getButton());
    }
    void tapJob(std::size_t cell) {
        tapNode(findTop<ChangeJobDialogLayer>()->getCells()[cell]->getButton());
    }

    /// Leaves the hire dialog open.
    Staff& hireFirstApplicant() {
        // The id is taken first because the hired person is afterwards looked up by it among the
        // center's people.
        const int id = getApplicants().front()->id;
        player().chooseMenuItem(MenuLayer::HireStaff);
        tapRow(0);
        player().press(TEXT_BUTTON);
        player().confirmCards();
        return *people().findStaff(id);
    }

    /// Gives the staff member those posts in turn, and returns to play.
    void promote(Staff& staff, std::initializer_list<int> postIds, int level) {
        // Each step starts from the post the last one ended on, so all the listed posts reach the
        // given level and the last stays current. With {4, 8} and 5, both are at level 5 and 8 is
        // the post held.
        for (const int id : postIds) {
            staff.setCurrentLv(staff.getPost(), getPost(id), level);
        }
        player().returnToPlay();
    }

    void openJobGrid() {
        player().chooseMenuItem(MenuLayer::ChangeJobs);
        tapRow(0);
    }

    /// The ids of the posts that the grid's cells offer to a tap; 0 for none.
    std::vector<int> getOffers() {
        std::vector<int> ids;
        for (const CustomCell1* cell : findTop<ChangeJobDialogLayer>()->getCells()) {
            const auto* post = dynamic_cast<const PostDBValue*>(cell->getUserObject());
            ids.push_back(post && cell->getButton()->isEnabled() ? post->id : 0);
        }
        return ids;
    }
};

TEST_F(StaffTest, TheFirstHireTakesTheFeeAndOpensDevelop) {
    const std::vector<Ref<Staff>> applicants = getApplicants();
    const Staff& chosen = *applicants.at(1);
    player().chooseMenuItem(MenuLayer::HireStaff);
    const int expenses = center().getMonthlyExpenses();
    tapRow(0);
    EXPECT_FALSE(shows(PREVIOUS));
    player().press(NEXT);
    EXPECT_TRUE(findLabel(fmt::format("{} 2/{}", getText(Msg::StaffCard), applicants.size())));

    // One short of the fee is refused and the exact fee is accepted, which fixes the limit and
    // leaves the center with 0.
    center().setMoney(chosen.hireCost - 1);
    player().press(TEXT_BUTTON);
    EXPECT_TRUE(isTextShown(Msg::NotEnoughMoneyToHire));
    EXPECT_EQ(player().confirmCards(), 1);
    EXPECT_EQ(people().getStaffCount(), 0);

    center().setMoney(chosen.hireCost);
    tapRow(0);
    player().press(NEXT);
    player().press(TEXT_BUTTON);
    EXPECT_THAT(getDialogTexts(), testing::Contains(testing::EndsWith(chosen.getName())));
    player().press(CONFIRM);
    EXPECT_THAT(getDialogTexts(), testing::Contains(getText(Msg::FirstHireTip)));
    EXPECT_FALSE(findTop<LevelStaffDialogLayer>());
    player().press(CONFIRM);

    ASSERT_TRUE(isOnTop<LevelStaffDialogLayer>());
    EXPECT_TRUE(findLabel(chosen.getName()));
    EXPECT_EQ(center().getMoney(), 0);
    EXPECT_EQ(center().getMonthlyExpenses(), expenses + chosen.hireCost);
    EXPECT_EQ(people().findStaffByLevels(2, 3)->id, chosen.id);
    player().press(BACK);
    EXPECT_FALSE(screen().getIsUpdate());
    EXPECT_TRUE(findLabel(getText(Msg::Develop)));
}

TEST_F(StaffTest, SomeoneHiredAndDismissedInOneGoDrawsNoSalaryAndCanBeHiredAgain) {
    const Staff& staff = hireFirstApplicant();
    ASSERT_EQ(people().getTotalStaffSalary(), staff.getSalary());
    // Money is read after the fee was paid, so the check below shows that dismissing gives none of
    // it back.
    const int money = center().getMoney();
    tapRow(0);
    tapText(Msg::DismissButton);
    EXPECT_EQ(player().confirmCards(), 1);
    EXPECT_EQ(people().getTotalStaffSalary(), 0);
    EXPECT_EQ(center().getMoney(), money);
    EXPECT_FALSE(findLabel(staff.getName()));
    EXPECT_FALSE(progression().checkStaffIsNew(staff.id));

    center().setMoney(staff.hireCost + 1);
    tapRow(0);
    player().press(TEXT_BUTTON);
    EXPECT_EQ(player().confirmCards(), 1);
    EXPECT_TRUE(isOnTop<LevelStaffDialogLayer>());
    EXPECT_TRUE(staff.isPlaced());
}

TEST_F(StaffTest, WithNoApplicantsTheHireCardIsBlankAndHiresNobody) {
    for (const Staff* applicant : getApplicants()) {
        progression().buyNewItem(ItemType::Staff, applicant->id, true);
    }
    player().chooseMenuItem(MenuLayer::HireStaff);
    tapRow(0);
    player().press(TEXT_BUTTON);
    EXPECT_THAT(getDialogTexts(),
                UnorderedElementsAre(getText(Msg::StaffCard), getText(Msg::Salary),
                                     getText(Msg::Post), getText(Msg::HireButton)));
    player().press(BACK);
    EXPECT_TRUE(isOnTop<LevelStaffDialogLayer>());
}

TEST_F(StaffTest, TheBasementIsListedFirstOnceSomethingStandsThere) {
    progression().isBasementOpened = true;
    player().chooseMenuItem(MenuLayer::HireStaff);
    EXPECT_FALSE(isTextShown("B2 - B1"));
    player().press(BACK);

    // Opening the basement is not enough to list it. Once listed it is the first row, so
    // hireFirstApplicant, which taps row 0, places the person on levels 0 and 1, while the pair
    // shown as "1 - 2" moves to row 1.
    center().hasUnderground = true;
    const Staff& staff = hireFirstApplicant();
    EXPECT_TRUE(isTextShown("B2 - B1"));
    EXPECT_EQ(people().findStaffByLevels(0, 1), &staff);

    player().press(BACK);
    player().chooseMenuItem(MenuLayer::ChangeJobs);
    EXPECT_TRUE(isTextShown("1 - 2"));
    tapRow(1);
    EXPECT_TRUE(isOnTop<StaffListDialogLayer>()) << "a vacant pair has no job to change";
}

TEST_F(StaffTest, ChangingJobsWithNoStaffLeadsToHiring) {
    player().chooseMenuItem(MenuLayer::ChangeJobs);
    EXPECT_TRUE(isTextShown(Msg::NoStaff));
    player().press(CONFIRM);
    EXPECT_TRUE(isOnTop<LevelStaffDialogLayer>());
}

TEST_F(StaffTest, APromotionTakesTheTopLevelAndEndsBackOnTheList) {
    Staff& staff = hireFirstApplicant();
    // Level 4 is one short of the top, so post 3 is named in red and the tap is refused; at level
    // 5 below, the same tap promotes.
    promote(staff, {2}, 4);
    openJobGrid();
    EXPECT_EQ(findLabel(Language::nameOf(*getPost(3)))->getColor(), kWarningRed);
    tapJob(0);
    EXPECT_TRUE(isTextShown(Msg::JobNotAvailable));
    player().press(CONFIRM);
    EXPECT_TRUE(isOnTop<StaffListDialogLayer>());
    EXPECT_EQ(staff.getPost()->id, 2);

    promote(staff, {2}, 5);
    staff.repairExp = 3;
    // Read after the level was raised, so the later difference is the bonus of post 3 alone. The
    // repairExp of 3 set before it makes the reset to 0 visible.
    const int develop = staff.getDevelop();
    openJobGrid();
    tapJob(0);
    EXPECT_TRUE(isTextShown(Language::nameOf(*getPost(3)) + " LV.1"));
    player().press(CONFIRM);
    EXPECT_FALSE(findTop<StaffListDialogLayer>());
    EXPECT_TRUE(findLabel(fmt::format("+{}", getPost(3)->bonus.develop)));
    EXPECT_TRUE(findLabel(fmt::format("Exp: 0/{}", getPost(3)->experienceNeeded[0])));
    EXPECT_EQ(staff.getDevelop(), develop + getPost(3)->bonus.develop);
    player().press(BACK);
    EXPECT_TRUE(isOnTop<StaffListDialogLayer>());
    EXPECT_FALSE(screen().getIsUpdate());
}

TEST_F(StaffTest, ReturningToATrackRestoresItsLevelWithNoBonus) {
    Staff& staff = hireFirstApplicant();
    promote(staff, {2}, 3);
    // The move to post 5 leaves post 2 behind at level 3. The first cell then leads back to it at
    // that level, and no text may start with a plus sign, the mark of a bonus.
    promote(staff, {5}, 1);
    openJobGrid();
    tapJob(0);
    player().press(CONFIRM);
    EXPECT_EQ(staff.getPost()->id, 2);
    EXPECT_TRUE(findLabel("LV.3"));
    EXPECT_THAT(getDialogTexts(), testing::Each(testing::Not(testing::StartsWith("+"))));
}

TEST_F(StaffTest, EveryCellOfTheGridLeadsToItsOwnKindOfPost) {
    Staff& staff = hireFirstApplicant();
    // With these posts finished the eight cells offer one post each, 20 being open because 19 is
    // done. The person starts on 19, so no round asks for the post already held.
    promote(staff, {4, 8, 12, 16, 17, 18, 19}, 5);
    player().chooseMenuItem(MenuLayer::ChangeJobs);
    std::size_t cell = 0;
    for (const int postId : {4, 8, 12, 16, 17, 18, 19, 20}) {
        tapRow(0);
        tapJob(cell++);
        player().press(CONFIRM);
        EXPECT_EQ(staff.getPost()->id, postId);
        EXPECT_TRUE(findLabel(Language::nameOf(*getPost(postId))));
        player().press(BACK);
    }
}

TEST_F(StaffTest, FinishedPostsOpenTheSpecialOnes) {
    Staff& staff = hireFirstApplicant();
    promote(staff, {1, 5, 12}, 5);
    promote(staff, {16}, 4);
    // The steps add up, so their order counts. Finishing 16 puts 17 in the fifth cell, finishing 8
    // after 4 puts 18 in the sixth, 18 after 17 brings 19, and 19 brings 20. The cell of the post
    // held now gives 0.
    const std::pair<int, std::vector<int>> steps[] = {
        {12, {1, 5, 0, 16, 0, 0, 0, 0}},     {16, {1, 5, 12, 0, 17, 0, 0, 0}},
        {4, {0, 5, 12, 16, 17, 0, 0, 0}},    {8, {4, 0, 12, 16, 17, 18, 0, 0}},
        {17, {4, 8, 12, 16, 0, 18, 0, 0}},   {18, {4, 8, 12, 16, 17, 0, 19, 0}},
        {19, {4, 8, 12, 16, 17, 18, 0, 20}},
    };
    for (const auto& [finishedPost, offers] : steps) {
        promote(staff, {finishedPost}, 5);
        openJobGrid();
        EXPECT_EQ(getOffers(), offers) << "after post " << finishedPost;
    }
}

TEST_F(StaffTest, AJobCellWithNoPostTakesNoTap) {
    dropRecord<PostDBValue>(20);
    // SetUp runs again so that the game is built on tables that lack the post. With 19 finished,
    // cell 7 is where post 20 would be.
    SetUp();
    ASSERT_FALSE(getPost(20));

    promote(hireFirstApplicant(), {19}, 5);
    openJobGrid();
    tapJob(7);
    EXPECT_TRUE(isOnTop<ChangeJobDialogLayer>());
    player().press(BACK);
    EXPECT_TRUE(isOnTop<StaffListDialogLayer>());
}

TEST_F(StaffTest, ATrackWhoseNextPostIsMissingShowsItsTopOutOfReach) {
    dropRecord<PostDBValue>(3);
    SetUp();
    promote(hireFirstApplicant(), {2}, 5);
    openJobGrid();
    EXPECT_TRUE(findLabel(Language::nameOf(*getPost(4))));
    EXPECT_EQ(getOffers().front(), 0);
}

TEST_F(StaffTest, ALevelUpDuringPlayPausesUntilItsCardIsClosed) {
    Staff& staff = hireFirstApplicant();
    player().returnToPlay();
    // A list that has been closed must not come back with the card.
    player().chooseMenuItem(MenuLayer::ChangeJobs);
    player().returnToPlay();
    // Passing the same post twice makes this a rise in level and no change of job. At the top
    // there is no next level to work towards, so the card shows dashes for the experience.
    staff.setCurrentLv(staff.getPost(), staff.getPost(), Staff::kTopLevel);
    EXPECT_TRUE(findLabel(getText(Msg::StaffLevelUpTitle)));
    EXPECT_TRUE(findLabel("Exp: --/--"));
    EXPECT_FALSE(screen().getIsUpdate());
    player().press(BACK);
    EXPECT_TRUE(screen().getIsUpdate());
}

} // namespace
} // namespace kelvaro
