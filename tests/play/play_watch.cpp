/*
 * Watches a running game from outside and throws as soon as something contradictory shows. Each
 * look compares the controls, the calendar and the books with what the previous look saw, while
 * the costlier check of the model and the taking of snapshots happen at longer intervals. A
 * snapshot pairs a save record with a readable census of the same moment. Once play is over, a
 * snapshot can be written, loaded and compared with the world that comes out of it, which ends the
 * running scene and so has to come last.
 */
#include "play/play_watch.h"

#include "data/record_file.h"
#include "harness/scene_search.h"
#include "model/world/invariants.h"
#include "shell/title/loading_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cxxabi.h>
#include <stdexcept>
#include <typeinfo>

namespace kelvaro {
namespace {

// Both intervals are counted from the look that was due, not from a fixed grid. An inspection made
// at frame 23 puts the next one at the first look from frame 43 on.
constexpr long kFramesBetweenInspections = 20;
constexpr long kFramesBetweenSnapshots = 1000;
/// At closing time the calendar waits for the last visitor to walk out.
constexpr long kMostFramesInADay = 30L * 120;

// The message is an argument, so callers that format one pay for it even when the check holds.
void require(bool isSound, std::string_view fault) {
    if (!isSound) {
        throw std::runtime_error(std::string(fault));
    }
}

std::string getClassName(const Node& node) {
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), &std::free);
    const std::string qualified = name.get();
    // Cuts "kelvaro::MessageDialogLayer" down to "MessageDialogLayer". For a name without a colon,
    // rfind gives npos, which wraps to 0 when 1 is added, and the whole name is kept.
    return qualified.substr(qualified.rfind(':') + 1);
}

bool isMenuButtonShown(MenuLayer& display) {
    const std::vector<HudButton*> buttons = findVisible<HudButton>(display);
    return std::any_of(buttons.begin(), buttons.end(), [](const HudButton* button) {
        return button->getTag() == MenuLayer::MenuButton;
    });
}

void checkControls(const CenterScene& screen) {
    MenuLayer& display = *screen.menuLayer;
    const bool isRunning = screen.getIsUpdate();
    const bool isBuilding = screen.gameWorld->gameCenter->getIsBuildMode();
    // The next three checks let at most one of running, build mode and open menu bar be true.
    // Without a dialog, the check further down asks for at least one, so together they demand
    // exactly one.
    require(!(isRunning && display.isShowMenuBar()), "the menu bar stands over a running game");
    require(!(isRunning && isBuilding), "the game runs in build mode");
    require(!(isBuilding && display.isShowMenuBar()), "the menu bar stands open in build mode");
    require(isRunning == display.timersRunning, "the countdowns and the game are out of step");
    if (!screen.hasOpenDialog()) {
        require(isMenuButtonShown(display), "the menu button is lost");
        require(isRunning || isBuilding || display.isShowMenuBar(),
                "the game stands still for no reason");
        return;
    }
    // The last child of the screen is taken for the top dialog, which holds only because the case
    // without an open dialog has returned already.
    const Node* top = screen.getChildren().back();
    require(top->isVisible(), "the top dialog is hidden");
    require(!display.isShowMenuBar(), "the menu bar stands open under a dialog");
    // Play goes on behind the cards of the ending.
    require(!isRunning || dynamic_cast<const MessageDialogLayer*>(top),
            "the game runs under a dialog");
}

void checkStaff(const GameWorld& world) {
    // Looking up a person's own lowest level must lead back to that person. If two shared a floor,
    // the lookup could return only one of them and the other would fail here.
    for (const Staff* staff : world.aiManager->getCenterStaffList()) {
        require(world.aiManager->findStaffInLevel(staff->lowerLevel) == staff,
                "two staff members are in charge of one floor");
        require(world.progression->getItem(ItemType::Staff, staff->id)->bought,
                "somebody works here without having been hired");
    }
    // The loop goes from the workers to the register. Comparing the counts catches the opposite
    // case, somebody in the register who is not at work.
    require(std::ssize(world.progression->getOpenedStaffs(true, world)) ==
                world.aiManager->getStaffCount(),
            "somebody was hired and has no floors");
}

void checkModel(const CenterScene& screen) {
    if (const std::optional<std::string> breach = checkInvariants(*screen.gameWorld)) {
        throw std::runtime_error(*breach);
    }
    checkStaff(*screen.gameWorld);
    const Progression& registry = *screen.gameWorld->progression;
    // Compares two truth values: the countdown must run exactly when an id above zero is set, so
    // either one without the other is a fault.
    require(screen.menuLayer->isDeveloping() == (registry.developGameId > 0),
            "a development and its countdown have parted");
    require(screen.menuLayer->isInvesting() == (registry.investmentId > 0),
            "an investment and its countdown have parted");
}

std::string describe(const CenterObject& object) {
    std::string line = fmt::format("{} at {},{}", object.englishName, object.row, object.col);
    if (const auto* machine = dynamic_cast<const Game*>(&object)) {
        line += fmt::format(": level {}, {}/{} plays at {}, {} popular, {} combos", machine->level,
                            machine->playsLeft, machine->maxPlays, machine->getFinalPrice(),
                            machine->getFinalPopular(), machine->combos.size());
    }
    return line;
}

std::string describe(const Person& person) {
    const std::string line = fmt::format("{} at {},{}: ", person.englishName,
                                         person.getPosition().x, person.getPosition().y);
    if (const auto* staff = dynamic_cast<const Staff*>(&person)) {
        return line + fmt::format("row {}, post {}, level {}, {} refills, service {}, paid {}",
                                  staff->lowerLevel, staff->getPost()->id, staff->getCurrentLv(),
                                  staff->repairExp, staff->getService(), staff->getSalary());
    }
    // A cast to a reference throws std::bad_cast for a person who is neither staff nor client, so
    // a new kind of person needs its own branch.
    const auto& visitor = dynamic_cast<const Client&>(person);
    return line + fmt::format("{} visits, fan {}", visitor.visits, visitor.getIsFans());
}

std::vector<std::string> takeCensus(const GameWorld& world) {
    const GameCenter& center = *world.gameCenter;
    std::vector<std::string> lines{
        fmt::format("day {}, {} stars, money {}, sales {}, expenses {}, upkeep {}, salaries {}",
                    world.gameTime->getDayCount(), center.getStarLevel(), center.getMoney(),
                    center.getMonthlySales(), center.getMonthlyExpenses(),
                    center.getTotalMaintainCost(), world.aiManager->getTotalStaffSalary()),
        fmt::format("fever {} {}", center.getFever(), world.aiManager->getFeverMode())};
    for (const CenterObject* object : center.getCenterObjects()) {
        lines.push_back(describe(*object));
    }
    for (const Person* person : world.aiManager->getPersons()) {
        lines.push_back(describe(*person));
    }
    // The comparison of two censuses needs sorted input. Sorting also makes it blind to the order
    // of objects and people, which may differ after a load.
    std::sort(lines.begin(), lines.end());
    return lines;
}

void compareCensus(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    std::vector<std::string> changed;
    // Leaves the lines found on one side only, so an object that changed shows up twice, as it was
    // and as it is. Equal lines are matched one to one: three before and two after leave one.
    std::set_symmetric_difference(before.begin(), before.end(), after.begin(), after.end(),
                                  std::back_inserter(changed));
    require(changed.empty(), fmt::format("loading a save changed:\n{}", fmt::join(changed, "\n")));
}

// A load ends a person's plans at the first target that has been pulled down.
void compareRecords(const GameWorldData& first, GameWorldData& second) {
    // Copies the targets across so that the byte comparison below cannot trip over them. This
    // alters the second record, which is why it is not const.
    for (std::size_t i = 0; i < first.persons.size(); ++i) {
        second.persons[i].targets = first.persons[i].targets;
    }
    const std::string_view before = asBytes(first);
    const auto difference = std::mismatch(before.begin(), before.end(), asBytes(second).begin());
    require(difference.first == before.end(),
            fmt::format("saving a loaded game changed byte {} of its record",
                        difference.first - before.begin()));
}

} // namespace

void PlayWatch::look() {
    const long now = game_.getFrameCount();
    // Frames since the previous look, counted from frame 0 the first time. Looks at frames 5 and
    // 12 yield 5 and 7.
    const long frames = now - std::exchange(lastLook_, now);
    tally_.frames += frames;
    countDialog();
    if (const std::set<std::string>& missing = director().getTextures().getMissing();
        !missing.empty()) {
        throw std::runtime_error("an image is missing: " + *missing.begin());
    }

    const CenterScene* screen = Player::findPlayScreen();
    if (!screen) {
        // Outside play, a loading layer at the front of the scene has to be visible. A hidden one
        // is taken to mean that the load was turned down.
        const Node& root = *director().getRunningScene()->getChildren().front();
        require(!dynamic_cast<const LoadingLayer*>(&root) || root.isVisible(),
                "the game refuses a save of its own");
        // Forgets the day and the balance, or the next game would be measured against the one just
        // left.
        dayCount_.reset();
        openingBalance_.reset();
        return;
    }
    checkControls(*screen);
    checkCalendar(*screen, frames);
    checkBooks(*screen->gameWorld);
    if (now >= nextInspection_) {
        nextInspection_ = now + kFramesBetweenInspections;
        checkModel(*screen);
    }
    // The first look at a play screen takes a snapshot at once, as the limit starts at 0. Record,
    // census and script are gathered with no frames run in between, so they describe one moment.
    if (now >= nextSnapshot_) {
        nextSnapshot_ = now + kFramesBetweenSnapshots;
        const GameWorld& world = *screen->gameWorld;
        snapshots_.push_back({world.getDataStruct(), takeCensus(world), game_.getScript()});
    }
}

void PlayWatch::countDialog() {
    const DialogLayer* dialog = Player::findTopDialog();
    const std::string name = dialog ? getClassName(*dialog) : "";
    // Counts only when the class on top differs from that of the last look. A dialog that stays
    // open for many looks counts once, and so do two of one class in direct succession.
    if (std::exchange(topDialog_, name) != name && dialog) {
        ++tally_.dialogs[name];
    }
}

void PlayWatch::checkCalendar(const CenterScene& screen, long frames) {
    const int today = screen.gameWorld->gameTime->getDayCount();
    // An empty day differs from any number, so the first look at a game comes here too and counts
    // as a game entered instead of a day passed.
    if (dayCount_ != today) {
        ++(dayCount_ ? tally_.days : tally_.gamesEntered);
        dayCount_ = today;
        framesRunToday_ = 0;
    } else if (screen.getIsUpdate()) {
        // Only looks that find the game running add to the day. The limit is 30 times 120, or 3600
        // frames: 3600 still passes and 3605 throws.
        framesRunToday_ += frames;
        require(framesRunToday_ <= kMostFramesInADay, "the calendar stands still");
    }
}

void PlayWatch::checkBooks(const GameWorld& world) {
    const GameCenter& center = *world.gameCenter;
    // Money less the month's profit stays constant as long as each movement is booked. With 5000
    // in hand and a profit of 800 it is 4200, and after a booked sale of 50 it is 5050 less 850,
    // again 4200.
    const int balance = center.getMoney() - center.getMonthlyProfit();
    // On the last day of a month the balance may jump. The new value is stored all the same and
    // becomes the measure for the days that follow. On the first look of a game the balance is
    // compared with itself and passes.
    const bool isSettlementDay =
        world.gameTime->getWeek() == GameTime::kWeeksPerMonth && world.gameTime->getDay() == 7;
    require(isSettlementDay || balance == openingBalance_.value_or(balance),
            "money has come or gone without being booked");
    openingBalance_ = balance;
}

void PlayWatch::checkReload(const Snapshot& snapshot) {
    director().endScene();
    const SaveFile file(static_cast<SaveSlot>(snapshot.record->saveSlot), SaveType::Manual);
    require(file.write({}, *snapshot.record), "the save cannot be written");
    const LoadResult loaded = file.load();
    require(loaded.status == LoadStatus::Loaded, "a save made now would not load");

    const Ref<GameWorld> world = GameWorld::create(*loaded.record);
    // The census compares what the game reports about itself, the records compare the raw bytes
    // that are saved. A field the census does not print is still covered by the second check.
    compareCensus(snapshot.census, takeCensus(*world));
    compareRecords(*snapshot.record, *world->getDataStruct());
    ++tally_.savesCompared;
}

} // namespace kelvaro
