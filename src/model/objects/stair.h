#pragma once

#include "model/objects/center_object.h"

namespace kelvaro {

/// A stair or an escalator, which leads from its own floor to the one above.
class Stair : public CenterObject {
public:
    enum class StairType { Stair = 0, Escalator = 1 };
    /// The side toward which it climbs.
    enum class Direction { Right = 0, Left = 1 };

    static Ref<Stair> create(std::string_view image, int cells, StairType type, Direction climb) {
        return makeRef<Stair>(image, cells, type, climb);
    }
    static Ref<Stair> create(const CenterObjectSaveData& record);

    Stair(std::string_view image, int cells, StairType type, Direction climb);

    Kind getKind() const override { return Kind::Stair; }
    CenterObjectSaveData getDataStruct() const override;

    bool isEscalator() const { return stairType == StairType::Escalator; }
    Direction getDirection() const { return direction_; }
    void setDirection(Direction direction);

    /// From the stand point to the upper and to the lower boarding point.
    Point getUpOffset() const;
    Point getDownOffset() const;
    /// How far a rider moves in one frame, on each axis.
    Point getSpeed() const;

    /// The side of a placed escalator that the center draws in front of its riders; else null.
    Sprite* getStairUpLayer() const { return stairUpLayer_; }
    void setStairUpLayer(Sprite* layer) { stairUpLayer_ = layer; }

    const StairType stairType;

private:
    Point facing(Point whenClimbingRight) const;

    Direction direction_ = Direction::Right;
    Ref<Sprite> stairUpLayer_;
};

} // namespace kelvaro
