/*
 * Supplies the listing, picture and save fields that the grid objects share; subclasses add their
 * own on top.
 */
#include "model/objects/center_object.h"

#include "data/language.h"

namespace kelvaro {

// Fields that this class does not fill stay zero for the subclass to set.
CenterObjectSaveData CenterObject::getDataStruct() const {
    CenterObjectSaveData record{};
    record.id = id;
    record.row = row;
    record.col = col;
    record.newBadge = newBadge;
    record.kind = getKind();
    return record;
}

std::string CenterObject::getName() const {
    return Language::nameOf(*this);
}

void CenterObject::describe(const Listing& listing) {
    englishName = listing.englishName;
    chineseName = listing.chineseName;
    price = listing.price;
    imageName = listing.image;
    objectType = ObjectType::create(ObjectType::kFacility);
}

// Reads `width`, so a wider object sets that first: 3 cells cut a strip of 96 by 32 points.
void CenterObject::addPicture(std::string_view image, Point offset) {
    picture = addChild(Sprite::create(image, {0, 0, width * kCellSize, kCellSize}));
    picture->setAnchor(anchor::kBottomLeft);
    picture->setPosition(offset);
}

void CenterObject::restorePlace(const CenterObjectSaveData& record) {
    row = record.row;
    col = record.col;
    newBadge = record.newBadge != 0;
}

} // namespace kelvaro
