/*
 * Tallies each noted day of a year and prints the year as one row of a table. The daily calls only
 * add to a running tally; closing the year prints it beside the state of the center at that moment
 * and starts the tally afresh. What is new is found by comparing the progression's items with a
 * copy taken at the last closing.
 */
#include "autoplay/journal.h"

#include <fmt/format.h>

#include <algorithm>

namespace kelvaro {
namespace {

// The header and the yearly rows share this format, so both must pass the same thirteen arguments
// in the same order.
constexpr const char* kLine = "{:>4} {:>10} {:>5} {:>4} {:>8} {:>8} {:>6} {:>5} {:>9} {:>6} {:>7} "
                              "{:>6}  {}\n";

template <class Value>
std::string getName(int id) {
    return DBHelper::findDBData<Value>(id)->englishName.str();
}

} // namespace

// The first copy is taken here, so that what is already open or bought at the start is not
// reported as news.
Journal::Journal(const GameWorld& world, std::ostream& out)
    : world_(world), out_(out), knownItems_(world.progression->items) {
    out_ << fmt::format(kLine, "year", "money", "stars", "fans", "machines", "visitors", "floors",
                        "width", "sales", "fever%", "saving%", "bought", "opened");
}

void Journal::noteDay(bool isSaving) {
    const GameCenter& center = *world_.gameCenter;
    ++year_.days;
    year_.feverDays += center.getIsFever() ? 1 : 0;
    year_.savingDays += isSaving ? 1 : 0;
    year_.bestSales = std::max(year_.bestSales, center.getMonthlySales());
}

void Journal::closeYear(int year) {
    const GameCenter& center = *world_.gameCenter;
    const AIManager& people = *world_.aiManager;
    // Rounds down, so 1 day of 3 gives 33. It divides by the days noted since the last closing, so
    // there must be at least one.
    const auto percent = [this](int days) { return 100 * days / year_.days; };
    const std::vector<std::string> news = takeNews();
    out_ << fmt::format(kLine, year, center.getMoney(), center.getStarLevel(),
                        people.getFansCount(), center.getGameCount(),
                        people.getCenterClients().size(),
                        center.getCenterUpLevelCount() + center.getCenterDownLevelCount(),
                        center.centerWidth, year_.bestSales, percent(year_.feverDays),
                        percent(year_.savingDays), year_.purchases, fmt::join(news, ", "))
         << std::flush;
    year_ = {};
}

std::vector<std::string> Journal::takeNews() {
    std::vector<std::string> news;
    const std::vector<DBValueSaveData>& items = world_.progression->items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DBValueSaveData& item = items[i];
        // Old and new states are matched by position, so the items must keep their order and
        // number between calls.
        if (item.type == ItemType::Game && item.opened && !knownItems_[i].opened) {
            news.push_back(getName<ArcadeGameDBValue>(item.id));
        } else if (item.type == ItemType::Investment && item.bought && !knownItems_[i].bought) {
            news.push_back(getName<InvestmentDBValue>(item.id));
        }
    }
    // Copied only after the comparison, so each change is named once.
    knownItems_ = items;
    return news;
}

} // namespace kelvaro
