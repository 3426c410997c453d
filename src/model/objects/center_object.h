#pragma once

#include "data/object_type.h"
#include "data/save_records.h"
#include "engine/scene/sprite.h"

#include <string>
#include <string_view>

namespace kelvaro {

/// In points: a cell is square, and the floors are further apart than it is tall.
inline constexpr float kCellSize = 32;
inline constexpr float kFloorHeight = 48;

/// Anything that the build catalogue lists or that stands on the center's grid. Its node stands in
/// the middle of its leftmost cell.
class CenterObject : public Node {
public:
    using Kind = ObjectKind;

    virtual Kind getKind() const = 0;
    virtual CenterObjectSaveData getDataStruct() const;

    /// In the current language.
    std::string getName() const;
    /// Where a walker stands to use the object.
    Point getStandPoint() const { return getPosition() + Point{0, -13}; }
    /// False in the catalogue, and after a removal while a walker still has it as a target.
    bool isPlaced() const { return getParent() != nullptr; }

    /// The machine type; 0 for every other kind.
    int id = 0;
    int row = 0;
    int col = 0;
    /// Cells covered, from `col` to the right.
    int width = 1;
    /// What building it costs.
    int price = 0;
    bool newBadge = false;
    Ref<ObjectType> objectType;
    std::string englishName;
    std::string chineseName;
    std::string imageName;
    /// A child, anchored at its bottom-left corner.
    Sprite* picture = nullptr;

protected:
    /// What the catalogue says of a kind that is no machine.
    struct Listing {
        std::string_view englishName;
        std::string_view chineseName;
        int price = 0;
        std::string_view image;
    };

    /// The picture's offset that makes it fill the object's cells.
    static constexpr Point kCellCorner{-kCellSize / 2, -kCellSize / 2};

    void describe(const Listing& listing);
    /// Shows one cell of the image for each cell that the object covers.
    void addPicture(std::string_view image, Point offset = kCellCorner);
    void restorePlace(const CenterObjectSaveData& record);
};

} // namespace kelvaro
