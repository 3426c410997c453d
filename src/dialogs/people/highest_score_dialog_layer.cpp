/*
 * Shows the stored best game as a name and five figures, or the same layout with a placeholder for
 * each value when no record exists.
 */
#include "dialogs/people/highest_score_dialog_layer.h"

namespace kelvaro {
namespace {

constexpr Color kRecordBlue{0, 0, 255};

} // namespace

void HighestScoreDialogLayer::init() {
    DialogLayer::init();
    showOnlyButtons({BACK});
    addTitle(Msg::HighScore);

    const std::optional<HighScoreRecord> stored = Utils::loadHighestRecord();
    // An empty record stands in when nothing is stored, so that the rows can be built the same
    // way; ifStored then keeps its values off the screen.
    const HighScoreRecord record = stored.value_or(HighScoreRecord{});
    const auto ifStored = [&stored](std::string text) {
        return stored ? Text(std::move(text)) : Text(Msg::NoValue);
    };

    addSprite({.image = "game_center.png", .at = {-80, 60}});
    addLabel({.text = ifStored(std::string(record.name.str())),
              .at = {0, 60},
              .maxWidth = 120,
              .minSize = kSmallestNameSize});

    const std::pair<Msg, std::string> rows[] = {
        {Msg::HighScoreMoney, Utils::getFormatMoneyStr(record.money)},
        {Msg::HighScoreFans, std::to_string(record.fans)},
        {Msg::HighScoreIncome, Utils::getFormatMoneyStr(record.highIncome)},
        {Msg::HighScoreExpenses, Utils::getFormatMoneyStr(record.highExpense)},
        {Msg::HighScoreProfit, Utils::getFormatMoneyStr(record.highProfit)},
    };
    // The five rows run down from 25 to -75 in steps of 25.
    float y = 25;
    for (const auto& [caption, value] : rows) {
        addLabel({.text = caption, .at = {-120, y}, .anchor = anchor::kLeft, .maxWidth = 142});
        addLabel({.text = ifStored(value), .color = kRecordBlue, .at = {74, y}, .maxWidth = 96});
        y -= 25;
    }
}

} // namespace kelvaro
