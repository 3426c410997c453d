// A tour of every screen with every text of the tables, in both languages and both orientations.
// With KELVARO_SHOTS set, it leaves a picture of each stop.

#include "data/record_file.h"
#include "dialogs/construction/arcade_info_dialog_layer.h"
#include "dialogs/construction/arcade_level_up_dialog_layer.h"
#include "dialogs/construction/build_dialog_layer.h"
#include "dialogs/construction/combo_dialog_layer.h"
#include "dialogs/construction/develop_dialog_layer.h"
#include "dialogs/construction/develop_info_dialog_layer.h"
#include "dialogs/construction/invest_list_dialog_layer.h"
#include "dialogs/people/change_job_dialog_layer.h"
#include "dialogs/people/floor_list_dialog_layer.h"
#include "dialogs/people/monthly_dialog_layer.h"
#include "dialogs/people/visitor_card_layer.h"
#include "engine/director.h"
#include "model/people/client.h"
#include "play/screen_tour.h"
#include "shell/title/cover_scene.h"
#include "shell/title/naming_bridge.h"

#include <limits>

namespace kelvaro {
namespace {

// The two ends of int give the money labels their longest texts: ten digits, and for the debt a
// minus sign as well.
constexpr int kDeepestDebt = std::numeric_limits<int>::min();
constexpr int kLargestSum = std::numeric_limits<int>::max();

/// The usual kind, and the widest and the wordiest that fit in a save.
const std::array<std::string, 4> kNames{"Pixel Palace", std::string(kMaxCenterNameBytes, 'W'),
                                        "銅板貓的超級無敵霹靂豪華電子遊樂場",
                                        "Mr. Wumpus's Wonderful Mammoth Amusement Wonderland"};

// Each method below brings up one group of screens and names its stops as it goes. They act on one
// running game, so what a method leaves behind, such as the center's name, money or star level, is
// still there for the next one.
class ScreensTest : public ScreenTour {
protected:
    void tapFloors(std::size_t row) {
        tapNode(findTop<FloorListDialogLayer>()->getRows()[row]->getButton());
    }

    void seeTitleAndSlots() {
        launch(GetParam().language);
        turnWindow();
        // The index picks slot and kind together: 0 and 1 are the automatic and the manual save of
        // slot 0, 2 and 3 those of slot 1, and each of the four gets its own name from kNames.
        for (const std::size_t i : {0, 1, 2, 3}) {
            const SaveFile file(static_cast<SaveSlot>(i / 2),
                                i % 2 == 0 ? SaveType::Automatic : SaveType::Manual);
            const SaveHeader header{kNames[i], 14, 12, 4, i == 0 ? 128'450 : kDeepestDebt};
            dataDirectory.write(file.getName(), asBytes(header));
        }
        game().wait(1.5);
        see("title");
        tapButton(CoverScene::HighScoreButton);
        see("high-score");
        player().press(BACK);
        tapButton(CoverScene::CreditsButton);
        seePages("credits", 2);
        player().press(CONFIRM);

        tapButton(CoverScene::StartButton);
        seePages("slots", 3);
        director().getStore().setString("LastName1", "");
        tapButton(ResumeDialogLayer::ManualCard);
        see("naming");
        tapButton(NamingDialogLayer::OkButton);
        see("naming");
        for (const std::string& name : kNames) {
            game().deliverName(name);
            game().runFrames(1);
            see("naming");
        }
        tapButton(NamingDialogLayer::CancelButton);

        // A header with no world behind it is a damaged save.
        tapButton(CoverScene::StartButton);
        tapButton(ResumeDialogLayer::ManualCard);
        see("slot-options", Covering::Allowed);
        tapButton(ResumeDialogLayer::ContinueOption);
        // The loading screen is caught 1.7 seconds after the tap and the message about the damaged
        // save at 2.2 seconds. The waits add up, so a longer first one eats into the time the
        // loading screen has.
        game().wait(1.7);
        see("loading");
        game().wait(0.5);
        see("damaged-save");
    }

    void seeNewGame() {
        startGame(GetParam().language);
        turnWindow();
        see("new-game");
        for (const std::string& name : kNames) {
            center().setName(name);
            // Clearing the flag brings the introduction back within the next frames, so its cards
            // are seen once with each name.
            progression().isIntroShown = false;
            game().runFrames(2);
            seeCards("introduction");
        }
        open(MenuLayer::ChangeJobs);
        skipHints();
        see("first-use");
        for (const auto item : {MenuLayer::HireStaff, MenuLayer::ClientList, MenuLayer::MachineList,
                                MenuLayer::YearlyChart, MenuLayer::UpgradeCenter}) {
            open(item);
            see("early");
        }
        // The first hire is what normally opens Develop. Raising the flag by hand gets the menu
        // item open while there is still nobody on the staff.
        progression().isDevelopMenuOpened = true;
        game().runFrames(2);
        open(MenuLayer::Develop);
        see("nobody-to-develop");
    }

    void startLateGame() {
        startGameAt(kLateGame, GetParam().language);
        skipHints();
        turnWindow();
        closeDialogs();
        center().setName(kNames[0]);
        // Each item that progression records is opened under its own type and id, so the lists
        // seen later are not cut short by items that are still closed.
        for (const DBValueSaveData& item : progression().items) {
            progression().openNewItem(item.type, item.id);
        }
    }

    void seeDisplay() {
        closeDialogs();
        MenuLayer& display = *screen().menuLayer;
        display.showDevelopingProcess(getText(Msg::Developing), 99, 1000);
        display.showInvestingProcess(getText(Msg::Investing), 40, 1000);
        for (const int money : {kDeepestDebt, GameCenter::kMostMoney}) {
            center().setMoney(money);
            game().runFrames(2);
            see("menu", Covering::Allowed);
        }
        for (const auto item : {MenuLayer::Manage, MenuLayer::Info, MenuLayer::System}) {
            player().chooseMenuItem(item);
            see("menu", Covering::Allowed);
        }
        player().pressMenuButton();

        // As in build mode with a stair in hand, when both buttons show.
        display.hideMenuBar();
        display.rightButton->setVisible(true);
        game().runFrames(2);
        for (const Game* machine : center().games) {
            screenAs<GameCenterGridMenuDelegate>().menuGridSelected1Callback(
                center().getGrid(machine->row, machine->col));
            see("display");
        }
        for (const Msg toast : {Msg::NothingToRemove, Msg::CannotRemoveFloor, Msg::CannotRemoveDoor,
                                Msg::NothingToMove, Msg::CannotBuildHere, Msg::CannotMoveHere}) {
            display.addTextMessage(getText(toast));
        }
        seeToasts();
    }

    void seeBuilding() {
        open(MenuLayer::Build);
        for (const int tab : {BuildDialogLayer::FACILITIES, BuildDialogLayer::ARCADES,
                              BuildDialogLayer::SPECIALS}) {
            tapButton(tab);
            seePages("catalogue");
        }

        for (const std::size_t stairOrEscalator : {0, 1}) {
            open(MenuLayer::Build);
            player().press(NEXT);
            tapNode(findTop<BuildDialogLayer>()->getRows()[stairOrEscalator]->getButton());
            player().tapCell({3, 8});
            see("build-mode");
            // Cells of row 3 are offered one by one from column 5 until a card opens. The check
            // for an open dialog comes before each call, so no further cell is chosen underneath
            // the card, and the column bound ends the search at the edge of the map.
            for (int col = 5; !screen().hasOpenDialog() && col < center().cols; ++col) {
                screenAs<GameCenterGridMenuDelegate>().menuGridSelected2Callback(
                    center().getGrid(3, col));
            }
            seeCards("stair-limit");
            player().pressMenuButton();
        }

        open(MenuLayer::Build);
        tapNode(findTop<BuildDialogLayer>()->getRows()[0]->getButton());
        // The question of what to remove needs a cell with both a machine and a stair. The loop
        // has no break: once the question is open, the last condition turns down the cells that
        // remain.
        for (const CenterGrid* cell : center().cells) {
            if (cell->game && cell->stair && !screen().hasOpenDialog()) {
                player().confirmCell({cell->row, cell->col});
            }
        }
        see("remove-which");
        player().press(BACK);
        player().pressMenuButton();
    }

    void seeMachines() {
        open(MenuLayer::MachineList);
        seePages("machine-list");
        // The machine is made for this look alone and is not placed in the center. The inner loop
        // runs from 1 to 19, which makes nineteen level-ups.
        for (const ArcadeGameDBValue* type : DBHelper::getTable<ArcadeGameDBValue>()) {
            const Ref<Game> machine = Game::create(type);
            for (int level = 1; level < 20; ++level) {
                machine->levelUp(2, 2, 1);
            }
            open(CreateLayer<ArcadeInfoDialogLayer>(*machine));
            see("machine");
            open(CreateLayer<ArcadeLevelUpDialogLayer>(machine));
            see("level-up");
        }
        // The level-up dialog of the last machine in the table is still open here, and it is the
        // one whose buttons are tapped.
        for (const int button :
             {ArcadeLevelUpDialogLayer::HP_PLUS, ArcadeLevelUpDialogLayer::FUN_PLUS}) {
            tapButton(button);
            game().wait(0.3);
            see("level-up-points");
        }

        // The page counts come from the lists themselves, one page for each combo and each recipe,
        // so a record added to a table is covered with no change here.
        const std::vector<Ref<GameCombo>> combos = progression().getOpenedCombos();
        open(CreateLayer<ComboDialogLayer>(&world(), combos));
        seePages("combo", combos.size());
        const Table<DevelopDBValue>& recipes = DBHelper::getTable<DevelopDBValue>();
        open(CreateLayer<DevelopInfoDialogLayer>(&world(), recipes));
        seePages("recipe", recipes.size());
    }

    void seeStaff() {
        open(MenuLayer::HireStaff);
        see("floors");
        // Each round dismisses the manager on the first row and hires another, so it needs that
        // row filled at its start and leaves it filled at its end. The job changes further down
        // rely on that last hire too.
        for (const std::string& name : kNames) {
            center().setName(name);
            tapFloors(0);
            see("manager");
            player().press(TEXT_BUTTON);
            seeCards("dismissed");
            tapFloors(0);
            if (name == kNames[0]) {
                seePages("applicant");
            }
            player().press(TEXT_BUTTON);
            seeCards("hired");
        }
        center().setName(kNames[0]);

        open(MenuLayer::ChangeJobs);
        see("floors");
        tapFloors(0);
        see("jobs");
        Staff* manager = people().getCenterStaffList().front();
        for (const PostDBValue* post : DBHelper::getTable<PostDBValue>()) {
            const auto grid = CreateLayer<ChangeJobDialogLayer>(manager);
            open(grid);
            see("jobs");
            // An ordinary member has to finish some posts before others are offered. Marking them
            // all available and calling the delegate directly takes the manager through the whole
            // table, at the top level each time.
            manager->jobChangeAvailable.fill(true);
            screenAs<ChangeJobDialogLayerDelegate>().changeJobDialogLayerChangeJobCallback(
                grid, manager, post, Staff::kTopLevel);
            seeCards("new-job");
            see("staff-level-up");
        }
    }

    void seeVisitors() {
        for (const ClientDBValue* record : DBHelper::getTable<ClientDBValue>()) {
            Client* visitor = people().activeClientWithId(record->id);
            visitor->visits = 9999;
            // False comes first so that the visitor is left a fan when the new-fan card is brought
            // up below.
            for (const bool isFan : {false, true}) {
                visitor->setIsFans(isFan);
                open(VisitorCardLayer::createFor(*visitor));
                see(isFan ? "fan" : "visitor");
            }
            closeDialogs();
            screenAs<AIManagerDelegate>().getNewFansCallback(visitor);
            seeCards("new-fan");
        }
        open(MenuLayer::ClientList);
        seePages("visitor-list");
    }

    void seeDevelopment() {
        open(CreateLayer<DevelopDialogLayer>(&world()));
        see("develop");
        tapButton(DevelopDialogLayer::FIRST_STAFF_SLOT);
        see("team");
        player().press(CONFIRM);
        tapButton(DevelopDialogLayer::GAME_SLOT);
        seePages("base-machine");
        tapNode(findTop<CatalogDialogLayer>()->getRows()[0]->getButton());
        see("develop");

        // With a team of geniuses most tries succeed, and with nobody none does.
        GameFormula::Team team{};
        for (std::size_t i = 0; i < team.size(); ++i) {
            // This is a reference into the table, so the new abilities stay in force for whatever
            // reads the record afterwards. They are set before addPerson, so the person never
            // exists with the old ones.
            StaffDBValue& record = *DBHelper::getTable<StaffDBValue>()[10 + i];
            record.abilities = {999, 999, 999, 999};
            people().addPerson(ItemType::Staff, record.id, 2, 3);
            team[i] = people().findStaff(record.id);
        }
        for (const DevelopDBValue* recipe : DBHelper::getTable<DevelopDBValue>()) {
            for (const GameFormula::Team& developers : {GameFormula::Team{}, team}) {
                closeDialogs();
                center().setMoney(GameCenter::kMostMoney);
                screenAs<DevelopDialogLayerDelegate>().developGameCallback(
                    developers, Progression::getGame(recipe->sourceId));
                // Reporting the work as completed by hand skips the time it would take. It has to
                // follow developGameCallback, which starts that work.
                screenAs<MenuLayerDelegate>().menuLayerDevelopingCompletedCallback(
                    screen().menuLayer);
                seeCards("developed");
            }
            seeToasts();
        }
    }

    void seeInvestments() {
        std::vector<Ref<Investment>> investments;
        for (const InvestmentDBValue* record : DBHelper::getTable<InvestmentDBValue>()) {
            // The vector holds the references that keep the investments alive while the loop below
            // works with plain pointers.
            investments.push_back(Progression::getInvestment(record->id));
        }
        open(CreateLayer<InvestListDialogLayer>(investments));
        seePages("investments");
        for (Investment* investment : investments) {
            center().setMoney(GameCenter::kMostMoney);
            const auto list = CreateLayer<InvestListDialogLayer>(investments);
            open(list);
            screenAs<InvestListDialogLayerDelegate>().selectedInvestmentCallback(list, investment);
            screenAs<MenuLayerDelegate>().menuLayerInvestingCompletedCallback(screen().menuLayer);
            seeCards("invested");
            seeToasts();
        }
    }

    void seeReports() {
        for (const int sum : {1'234'500, kLargestSum}) {
            center().setMoney(sum == kLargestSum ? kDeepestDebt : sum);
            for (int month = 0; month < 12; ++month) {
                // Dividing first keeps the product within int. For 1'234'500 the months run from
                // -205,750 through 0 in the third to 925,875; for the largest sum the last month
                // is 178,956,970 * 9 = 1,610,612,730. The other report is a loss in all twelve
                // months, so the chart meets both shapes.
                center().reports[0]->profits[month] = sum / 12 * (month - 2);
                center().reports[1]->profits[month] = -sum;
            }
            open(MenuLayer::YearlyChart);
            see("chart");
            player().press(PREVIOUS);
            see("chart");
            open(CreateLayer<MonthlyDialogLayer>(*world().gameTime, sum, sum, -sum));
            game().wait(2.2);
            see("statement");
        }
        for (const std::string& name : kNames) {
            const int sum = name == kNames[0] ? 1'234'500 : GameCenter::kMostMoney;
            center().setName(name);
            center().setMoney(name == kNames[1] ? kDeepestDebt : sum);
            open(MenuLayer::CenterSummary);
            see("center");
            open(MenuLayer::UpgradeCenter);
            see("stars");
            dataDirectory.write("hs.dat", asBytes(HighScoreRecord{name, sum, 100, sum, sum, -sum}));
            open(MenuLayer::HighScores);
            see("high-score");
        }
        open(MenuLayer::Settings);
        see("settings");
        for (const Msg row : {Msg::MusicSetting, Msg::SoundSetting, Msg::LanguageSetting}) {
            tapText(row);
            see("settings");
        }
        open(MenuLayer::Help);
        // Each help message has a page of its own, and the +1 counts both ends of the range. The
        // messages from HelpGoal to HelpSaving must therefore stay next to each other in Msg.
        seePages("help", static_cast<int>(Msg::HelpSaving) - static_cast<int>(Msg::HelpGoal) + 1);
    }

    void seeMilestones() {
        for (const EventDBValue* record : DBHelper::getTable<EventDBValue>()) {
            closeDialogs();
            screenAs<EventManagerDelegate>().eventLaunchCallback(nullptr, Event::create(record));
            see("event");
        }
        for (int stars = 0; stars <= GameCenter::kTopStarLevel; ++stars) {
            center().setStarLevel(stars);
            if (stars < GameCenter::kTopStarLevel) {
                Progression& goals = progression();
                // An upgrade has the goals judged afresh for the next star, so all four are marked
                // as met again in each round.
                goals.isSalesGoalMet = goals.isGameCountGoalMet = true;
                goals.isFansGoalMet = goals.isRequiredGameGoalMet = true;
                open(MenuLayer::UpgradeCenter);
                see("stars");
                player().press(TEXT_BUTTON);
                seeCards("new-star");
                // The upgrade has raised the star level by one; it is put back so that the endings
                // below are seen with the level of this round.
                center().setStarLevel(stars);
            }
            for (const std::string& name : kNames) {
                center().setName(name);
                closeDialogs();
                // The change from year 14 to 15 is what brings up the ending. It is reported once
                // for each name at each star level, from 0 to the top.
                screenAs<GameTimeDelegate>().yearChangedCallback(14, 15);
                seeCards("ending");
            }
        }
    }
};

// The title comes before there is a game, and the methods from seeDisplay on need the center that
// startLateGame sets up. seeDevelopment runs after seeStaff because it alters staff records, and
// seeRemainingMessages is last, when the other stops have shown their texts.
TEST_P(ScreensTest, EveryScreenIsWholeAndReadable) {
    seeTitleAndSlots();
    seeNewGame();
    startLateGame();
    seeDisplay();
    seeBuilding();
    seeMachines();
    seeStaff();
    seeVisitors();
    seeReports();
    seeMilestones();
    seeDevelopment();
    seeInvestments();
    seeRemainingMessages();
}

// Each variant's name becomes the ending of its test's name, so it must be unique and made of
// letters, digits and underscores. The two sizes are the same window turned: 640 by 960 and 960 by
// 640.
INSTANTIATE_TEST_SUITE_P(Everywhere, ScreensTest,
                         testing::Values(Variant{"en_portrait", "en", 640, 960},
                                         Variant{"en_landscape", "en", 960, 640},
                                         Variant{"zh_portrait", "zh", 640, 960},
                                         Variant{"zh_landscape", "zh", 960, 640}),
                         [](const auto& variant) { return variant.param.name; });

} // namespace
} // namespace kelvaro
