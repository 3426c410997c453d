/*
 * Opens the statement, chart, settings, help, high score and credits dialogs as a player would,
 * and checks the labels, bars and volumes that result. The tests act through menu choices, buttons
 * and touches, then look for wording on the screen; getIsUpdate tells whether play is running
 * again. Those about settings and high scores also launch or load again, to see that values come
 * back from what was stored.
 */
#include "data/game_setting.h"
#include "dialogs/people/chart_dialog_layer.h"
#include "dialogs/people/monthly_dialog_layer.h"
#include "dialogs/people/setting_dialog_layer.h"
#include "engine/widgets/slider.h"
#include "shell/title/cover_scene.h"
#include "support/play_fixture.h"

namespace kelvaro {
namespace {

using enum DialogLayer::TAG;

class ReportsTest : public QuietPlayFixture {};

TEST_F(ReportsTest, TheStatementRevealsItsRowsInTurnAndALossInRed) {
    center().setMonthlyExpenses(1'234'567);
    goToDate(1, 1, 4, 7);
    ASSERT_TRUE(findTop<MonthlyDialogLayer>());
    EXPECT_FALSE(screen().getIsUpdate());
    // Each row is looked for just before and just after a wait, so a row that comes too early
    // fails as surely as one that comes late.
    for (const Msg row : {Msg::Sales, Msg::Expenses, Msg::Profit}) {
        EXPECT_FALSE(findLabel(getText(row) + ":"));
        game().wait(1);
        EXPECT_TRUE(findLabel(getText(row) + ":"));
    }
    // The amount is read from the report itself, so the test holds whatever else the game earned
    // or spent.
    const Label* loss = findLabel(Utils::getFormatMoneyStr(center().reports[1]->profits[0]));
    ASSERT_TRUE(loss);
    EXPECT_EQ(loss->getColor(), kWarningRed);
    player().press(CONFIRM);
    EXPECT_TRUE(screen().getIsUpdate());
}

TEST_F(ReportsTest, TheChartScalesToTheLargestMonthAndFollowsTheFinger) {
    // The largest amount by size, loss or not, gets the full height: 4000 gives 100, and 2000
    // gives 50. The four months add up to 111 - 4000 + 2000 + 333 = -1556, the total looked for
    // below.
    center().reports[1]->profits = {111, -4000, 2000, 333};
    player().chooseMenuItem(MenuLayer::YearlyChart);
    const auto& bars = findTop<ChartDialogLayer>()->getBars();
    EXPECT_EQ(bars[1]->getScaleY(), 100);
    EXPECT_EQ(bars[2]->getScaleY(), 50);
    EXPECT_NE(bars[1]->getTexture(), bars[2]->getTexture());
    EXPECT_TRUE(findLabel("$111"));
    EXPECT_TRUE(findLabel("-$1,556"));

    const Point february = bars[1]->getSceneBox().center();
    // The finger starts on the second month and stays down. Lifted 45 to the right, it leaves the
    // fourth month's 333 on show.
    game().down(0, february);
    EXPECT_TRUE(findLabel("-$4,000"));
    game().move(0, february + Point{36, 0});
    game().up(0, february + Point{45, 0});
    EXPECT_TRUE(findLabel("$333"));

    player().press(PREVIOUS);
    EXPECT_TRUE(isTextShown(Msg::LastYear));
    // The other year has no profits to draw, so its bar is flat. Going back must bring the first
    // figures again.
    EXPECT_EQ(bars[1]->getScaleY(), 0);
    player().press(NEXT);
    EXPECT_TRUE(findLabel("$111"));
    player().press(CONFIRM);
    EXPECT_TRUE(screen().getIsUpdate());
}

TEST_F(ReportsTest, SettingsHoldAtOnceAndAreKeptByBack) {
    player().chooseMenuItem(MenuLayer::Settings);
    tapButton(SettingDialogLayer::SPEED_2X);
    // The button tagged 2X sets a factor of 1.5, not 2.
    EXPECT_EQ(GameTime::getGameSpeed(), 1.5f);

    const std::vector<Slider*> sliders = findVisible<Slider>(getScene());
    // The first slider found is the music and the second the effects. Dragging 150 left from the
    // middle reaches 0, while a tap on the middle gives one half.
    const Point music = sliders.at(0)->getSceneBox().center();
    player().drag(music, music - Point{150, 0});
    EXPECT_EQ(game().getMusic().musicVolume, 0);
    tapNode(sliders.at(1));
    EXPECT_NEAR(game().getMusic().effectVolume, 0.5, 0.01);
    EXPECT_TRUE(isTextShown(Msg::SoundDescription));

    tapButton(SettingDialogLayer::CHINESE);
    ASSERT_TRUE(Language::isChinese());
    EXPECT_TRUE(findLabel(getText(Msg::SpeedSetting)));
    EXPECT_TRUE(isTextShown(Msg::LanguageDescription));
    player().press(BACK);
    EXPECT_TRUE(screen().menuLayer->isShowMenuBar());

    // The game starts again with English asked for, yet the language chosen in the dialog must
    // win.
    launch("en");
    EXPECT_TRUE(Language::isChinese());
    EXPECT_EQ(GameSetting::getBgmLevel(), 0);
    EXPECT_NEAR(GameSetting::getSoundLevel(), 0.5, 0.01);
}

TEST_F(ReportsTest, TheSpeedIsKeptByTheSaveAndMarkedAfterALoad) {
    // Opens the settings itself and leaves them open, which the tap on the speed button further
    // down relies on.
    const auto isFastMarked = [this] {
        player().chooseMenuItem(MenuLayer::Settings);
        return findLabel("2x")->getColor() == kWhite && findLabel("1x")->getColor() == kBlack;
    };
    EXPECT_FALSE(isFastMarked());
    tapButton(SettingDialogLayer::SPEED_2X);
    player().returnToPlay();
    player().chooseMenuItem(MenuLayer::Save);
    // Put back by hand after saving, so that only the loaded file can make the speed fast again.
    GameTime::setGameSpeed(GameTime::TimeSpeed::Normal);
    loadGame();
    EXPECT_TRUE(isFastMarked());
}

TEST_F(ReportsTest, HelpWrapsAroundAndConfirmResumes) {
    player().chooseMenuItem(MenuLayer::Help);
    // The book opens on its first page, so one step back lands on the last of 17, and one step
    // forward returns to the first.
    player().press(PREVIOUS);
    EXPECT_TRUE(findLabel(getText(Msg::Help) + " 17/17"));
    EXPECT_TRUE(isTextShown(Msg::HelpSaving));
    player().press(NEXT);
    EXPECT_TRUE(isTextShown(Msg::HelpGoal));
    player().press(CONFIRM);
    EXPECT_TRUE(screen().getIsUpdate());
}

TEST_F(ReportsTest, TheHighScoreShowsInPlayAndOnTheTitleScreenBesideTheCredits) {
    player().chooseMenuItem(MenuLayer::HighScores);
    EXPECT_THAT(getTexts(), testing::Contains(getText(Msg::NoValue)).Times(6));

    ASSERT_TRUE(Utils::saveHighestRecord({"Pixel Pit", 1'234'567, 42, 3, 4, -5}));
    launch();
    game().wait(1.5);
    tapButton(CoverScene::HighScoreButton);
    EXPECT_THAT(getTexts(), testing::IsSupersetOf({"Pixel Pit", "$1,234,567", "42", "-$5"}));
    player().press(BACK);

    const std::string longest(CenterName::kMaxBytes, 'W');
    // Saved while the title screen is already up, so the dialog has to read the record when it
    // opens. A row of the wide letter W tests how the name is fitted.
    ASSERT_TRUE(Utils::saveHighestRecord({longest, 2'000'000}));
    tapButton(CoverScene::HighScoreButton);
    EXPECT_LE(findLabel(longest)->getSceneBox().width, 121);
    player().press(BACK);

    tapButton(CoverScene::CreditsButton);
    EXPECT_TRUE(isTextShown(Msg::CreditsLetteringFirst));
    player().press(PREVIOUS);
    EXPECT_FALSE(isTextShown(Msg::CreditsLetteringFirst));
    EXPECT_TRUE(isTextShown(Msg::CreditsLibrariesFirst));
    player().press(CONFIRM);
    EXPECT_TRUE(isTextShown(Msg::Start));
}

TEST_F(ReportsTest, AHighScoreNameWithNoEndIsReadNoFurtherThanItsFieldAndFitsItsPlace) {
    // The file ends with the money, which is not blank either.
    dataDirectory.write("hs.dat", std::string(sizeof(CenterName) + 4, 'W'));
    // The name fills its field with no zero byte to end it. Reading on into the four bytes behind
    // it would give a longer label than the one looked for here.
    player().chooseMenuItem(MenuLayer::HighScores);
    const Label* name = findLabel(std::string(sizeof(CenterName), 'W'));
    ASSERT_TRUE(name);
    EXPECT_LT(name->getSceneBox().width, 200);
    EXPECT_THAT(getDialogTexts(), testing::Contains("$0").Times(3));
}

} // namespace
} // namespace kelvaro
