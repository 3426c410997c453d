/*
 * Brings a test to the play screen and moves it on from there. New, prepared and saved games all
 * enter through `enterPlayScreen`, which launches the game afresh in the remembered language, so
 * `language_` has to be set before it is called. Time passes through `playDays`, on which
 * `goToDate` also relies. The dialog helpers read or press whatever dialog is on top at that
 * moment. Waits that could go on for ever are bounded and end in an exception.
 */
#include "support/play_fixture.h"

#include "data/game_setting.h"
#include "engine/director.h"

#include <algorithm>
#include <stdexcept>

namespace kelvaro {
namespace {

// Closing time, when the calendar waits for the last visitor, is the longest that a day gets.
constexpr long kMostFramesInADay = 30L * 120;
// A book wraps around, and would be paged for ever.
constexpr int kMostPages = 100;

} // namespace

void PlayFixture::startGame(const std::string& language) {
    language_ = language;
    enterPlayScreen(SaveType::Manual, true);
    player().confirmCards();
}

// Launches twice: once to have a running game in which the world can be made and saved, and again
// in `loadGame`, so that the test plays what was read back from the save.
void PlayFixture::startGameAt(const GameStage& stage, const std::string& language) {
    language_ = language;
    launch(language);
    if (!createGrownWorld(stage)->save(SaveType::Manual)) {
        throw std::runtime_error("the grown game cannot be saved");
    }
    loadGame();
}

void PlayFixture::loadGame(SaveType type) {
    enterPlayScreen(type, false);
}

void PlayFixture::enterPlayScreen(SaveType type, bool isNew) {
    launch(language_);
    GameSetting::load();
    director().runScene(CenterScene::scene(SaveSlot::First, type, isNew, "Kip"));
    game().runFrames(1);
}

// Writes to the progression of the running scene, so the play screen must be up already; a later
// `loadGame` brings the saved flags instead.
void PlayFixture::skipHints() {
    Progression& seen = progression();
    seen.isBuildMsgShown = seen.isDevelopMsgShown = seen.isInvestMsgShown = true;
    seen.isHireStaffMsgShown = seen.isChangeJobMsgShown = seen.isLevelUpMsgShown = true;
    seen.isRepairMsgShown = seen.isFeverMsgShown = seen.isUnreachableMsgShown = true;
    seen.isUpgradeMenuOpened = true;
    game().runFrames(1);
}

// Each pass closes what is open and then runs a frame. The limit grows with the days asked for: 3
// days allow 10,800 passes.
void PlayFixture::playDays(int days) {
    const GameTime& calendar = *world().gameTime;
    const int lastDay = calendar.getDayCount() + days;
    for (long frames = 0; calendar.getDayCount() < lastDay; ++frames) {
        if (frames > days * kMostFramesInADay) {
            throw std::runtime_error("the calendar stands still");
        }
        player().returnToPlay();
        // Closing dialogs can itself reach the last day, and then no further frame may run.
        if (calendar.getDayCount() < lastDay) {
            game().runFrames(1);
        }
    }
}

void PlayFixture::goToDate(int year, int month, int week, int day) {
    GameTime& calendar = *world().gameTime;
    // The count is zero-based, so the date itself would be `day - 1` and the day before it is `day
    // - 2`. For week 1, day 1 of a month this falls on the last day of the month before. The date
    // must be later than the first day of the game, which would give -1.
    calendar.setDayCount((year - 1) * GameTime::kDaysPerYear +
                         (month - 1) * GameTime::kDaysPerMonth +
                         (week - 1) * GameTime::kDaysPerWeek + day - 2);
    // These match the day before, so that the step into the wanted date is the one change still to
    // be noticed.
    calendar.lastYear = calendar.getYear();
    calendar.lastMonth = calendar.getMonth();
    calendar.lastWeek = calendar.getWeek();
    calendar.lastDay = calendar.getDay();
    playDays(1);
}

// A dialog must be open, for the result of the search is used unchecked.
bool PlayFixture::shows(DialogLayer::TAG button) {
    return Player::findTopDialog()->getButton(button)->isVisible();
}

std::vector<std::string> PlayFixture::getDialogTexts() {
    std::vector<std::string> texts;
    for (const Label* label : findVisible<Label>(*Player::findTopDialog())) {
        if (!label->getString().empty()) {
            texts.push_back(label->getString());
        }
    }
    return texts;
}

// Compares texture pointers, so it counts sprites that share the very texture which the director
// holds for that image.
long PlayFixture::countPictures(Node& node, std::string_view image) {
    const Texture* texture = director().getTextures().getTexture(image);
    const std::vector<Sprite*> sprites = findVisible<Sprite>(node);
    return std::count_if(sprites.begin(), sprites.end(), [texture](const Sprite* sprite) {
        return sprite->getTexture() == texture;
    });
}

// The page already open is checked first: a title on the third page takes two presses.
void PlayFixture::pageTo(const std::string& title) {
    for (int page = 0; !findLabel(title); ++page) {
        if (page == kMostPages) {
            throw std::runtime_error("no page shows " + title);
        }
        player().press(DialogLayer::NEXT);
    }
}

void PlayFixture::pickRow(const std::string& title) {
    pageTo(title);
    tapText(title);
}

} // namespace kelvaro
