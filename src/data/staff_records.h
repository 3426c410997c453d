#pragma once

#include <array>
#include <cstdint>

namespace kelvaro {

/// A staff member's four abilities; also a post's bonuses and a recipe's demands.
struct Abilities {
    std::int32_t develop = 0;
    std::int32_t creative = 0;
    std::int32_t effective = 0;
    std::int32_t service = 0;

    friend bool operator==(const Abilities&, const Abilities&) = default;

    std::array<int, 4> toArray() const { return {develop, creative, effective, service}; }
};

/// How far a staff member has come in each career track and each special post.
struct CareerLevels {
    struct Track {
        std::int32_t postId = 0;
        std::int32_t level = 0;

        friend bool operator==(const Track&, const Track&) = default;
    };

    /// Posts 1 to 4, 5 to 8, 9 to 12 and 13 to 16.
    std::array<Track, 4> tracks{};
    /// Posts 17 to 20.
    std::array<std::int32_t, 4> specialLevels{};

    friend bool operator==(const CareerLevels&, const CareerLevels&) = default;
};
static_assert(sizeof(CareerLevels) == 48);

/// What a staff member carries over into later games.
struct StaffAbilityData {
    std::int32_t id = 0;
    Abilities abilities;
    /// Written, but never read back: a salary always comes from the staff table.
    std::int32_t salary = 0;
    std::int32_t postId = 0;
    CareerLevels career;
};
static_assert(sizeof(StaffAbilityData) == 76);

} // namespace kelvaro
