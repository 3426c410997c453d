/*
 * Sets up stairs and escalators and gives riders their boarding points and speed. The type is
 * fixed at construction; the direction can change, and the picture and offsets follow it.
 */
#include "model/objects/stair.h"

#include "model/world/game_time.h"

namespace kelvaro {

Ref<Stair> Stair::create(const CenterObjectSaveData& record) {
    // 0 is a stair and any other value an escalator; a restored one is 1 cell wide.
    const auto type = record.stairType == 0 ? StairType::Stair : StairType::Escalator;
    Ref<Stair> stair = create(type == StairType::Stair ? "srair_lv1.png" : "srair_lv2.png", 1, type,
                              record.direction == 0 ? Direction::Right : Direction::Left);
    stair->restorePlace(record);
    return stair;
}

Stair::Stair(std::string_view image, int cells, StairType type, Direction climb) : stairType(type) {
    width = cells;
    describe(isEscalator() ? Listing{"Escalator", "電梯", 42'000, image}
                           : Listing{"Stair", "樓梯", 5'000, image});
    addPicture(image, {-16, -24});
    // Taller than its cell: it reaches the floor above.
    picture->setImage(image);
    setDirection(climb);
}

CenterObjectSaveData Stair::getDataStruct() const {
    CenterObjectSaveData record = CenterObject::getDataStruct();
    record.direction = static_cast<int>(direction_);
    record.stairType = static_cast<int>(stairType);
    return record;
}

void Stair::setDirection(Direction direction) {
    direction_ = direction;
    // The image climbs to the left, so climbing right flips it.
    picture->setFlippedX(direction == Direction::Right);
}

Point Stair::getUpOffset() const {
    return facing(isEscalator() ? Point{10, 46} : Point{8, 48});
}

Point Stair::getDownOffset() const {
    return facing(isEscalator() ? Point{-10, 4} : Point{-13, 3});
}

Point Stair::getSpeed() const {
    // A longer day slows riders: at a game speed of 8 the factor is 0.5, and an escalator's rider
    // moves {0.3, 0.5}.
    return (isEscalator() ? Point{0.6f, 1} : Point{0.3f, 0.5f}) * (4 / GameTime::getGameSpeed());
}

Point Stair::facing(Point whenClimbingRight) const {
    // Offsets are written for climbing right: {8, 48} becomes {-8, 48} to the left.
    const auto [x, y] = whenClimbingRight;
    return {direction_ == Direction::Right ? x : -x, y};
}

} // namespace kelvaro
