/*
 * Measures the window, draws random numbers and words amounts and floor levels; nothing is kept
 * between calls except the position of the C library's shared generator.
 */
#include "data/utils.h"

#include "engine/director.h"

#include <fmt/core.h>

#include <cstdlib>

namespace kelvaro {

float Utils::winW() {
    return director().getWindowSize().width;
}

float Utils::winH() {
    return director().getWindowSize().height;
}

int Utils::getRandNum(int low, int high) {
    // Counted in 64 bits, because the full int range has more choices than an int can hold; an
    // empty range gives `low`.
    const std::int64_t choices = std::int64_t{high} - low + 1;
    return choices > 0 ? static_cast<int>(low + lrand48() % choices) : low;
}

float Utils::getRandFloatNum(float low, float high) {
    const int tenths = getRandNum(static_cast<int>(low * 10), static_cast<int>(high * 10));
    return static_cast<float>(tenths) / 10;
}

std::string Utils::getFormatMoneyStr(int amount, bool shorten) {
    // In 64 bits, since the lowest int has no positive counterpart.
    std::int64_t size = std::abs(std::int64_t{amount});
    const char* suffix = "";
    if (shorten && size >= 1'000'000) {
        size /= 1'000'000;
        suffix = "M";
    } else if (shorten && size >= 1'000) {
        size /= 1'000;
        suffix = "K";
    }
    std::string digits = std::to_string(size);
    // Commas go in from the right: 1234567 becomes 1234,567 and then 1,234,567.
    for (std::size_t end = digits.size(); end > 3; end -= 3) {
        digits.insert(end - 3, 1, ',');
    }
    return fmt::format("{}${}{}", amount < 0 ? "-" : "", digits, suffix);
}

std::string Utils::getCenterObjLevel(int row) {
    if (row < 0) {
        return "";
    }
    return row < 2 ? fmt::format("B{}", 2 - row) : fmt::format("F.{}", row - 1);
}

} // namespace kelvaro
