/*
 * Shows one recipe to a page: its fan, its two machines, whether the product is developed, and
 * what it asks of the staff. showPage empties the content and adds everything afresh through the
 * add methods, so no pointers to labels are kept from page to page. The page is written to the
 * world's recipeBookPage, and init passes it to showList to open the book there again.
 */
#include "dialogs/construction/develop_info_dialog_layer.h"

#include "model/world/game_world.h"

namespace kelvaro {
namespace {

/// Where a caption starts, and the middle of what it names.
struct Column {
    float captionX;
    float valueX;
};

// A left caption may run from -117.5 to -52.5, given kCaptionWidth, which leaves 21.5 to the
// middle of its value at -31. On the right it ends at 71, 24 short of 95.
constexpr Column kLeft{-117.5f, -31};
constexpr Column kRight{6, 95};
constexpr float kCaptionWidth = 65;
// addFan and addDemands both measure from here, so a change moves the fan and the staff count
// together.
constexpr Point kFanPlace = artwork(142.5f, 121.5f);

LabelPlan planCaption(Msg caption, const Column& column, float y) {
    return {.text = caption,
            .at = {column.captionX, y},
            .anchor = anchor::kLeft,
            .maxWidth = kCaptionWidth};
}

} // namespace

void DevelopInfoDialogLayer::init(GameWorld* world, Table<DevelopDBValue> recipes) {
    DialogLayer::init();
    showOnlyButtons({BACK});
    gameWorld_ = world;
    recipes_ = std::move(recipes);
    // gameWorld_ and recipes_ are set first because showPage reads both; the size comes from the
    // member, as the parameter has been moved from.
    showList(recipes_.size(), world->recipeBookPage);
}

void DevelopInfoDialogLayer::showPage() {
    const int page = pager_.getPage();
    gameWorld_->recipeBookPage = page;
    // An empty book still gets a page, drawn from a default recipe, so that recipes_ is not
    // indexed when it has no entries.
    const DevelopData recipe = recipes_.empty() ? DevelopData{} : *recipes_[page];

    // Has to come before the add methods, which only add and would otherwise draw over the last
    // page.
    getContent().removeAllChildren();
    addTitle(withPageCount(Msg::RecipeTitle));
    addFan(recipe);
    addMachines(recipe);
    addDemands(recipe);
}

void DevelopInfoDialogLayer::addFan(const DevelopData& recipe) {
    const auto* fan = DBHelper::findDBData<ClientDBValue>(recipe.fanId);
    // An id that matches no client drops the caption along with the picture.
    if (!fan) {
        return;
    }
    addLabel({.text = Msg::RecipeFan,
              .size = 14,
              .at = kFanPlace + Point{-16, 25},
              .anchor = anchor::kLeft});
    addFramedPicture({.image = fan->sheet.str(), .rect = kPortraitRect, .at = kFanPlace});
}

void DevelopInfoDialogLayer::addMachines(const DevelopData& recipe) {
    const auto addMachine = [this](Msg caption, const Column& column, int id) {
        const Point place{column.valueX, 21};
        addLabel(planCaption(caption, column, place.y));
        const auto* type = DBHelper::findDBData<ArcadeGameDBValue>(id);
        if (type) {
            addSprite({.image = type->image.str(), .rect = kIconRect, .at = place});
        } else {
            // An id that matches no machine keeps its caption, with an empty frame in the
            // picture's place.
            addSprite({.image = "menu.png", .rect = kPictureFrameRect, .at = place});
        }
    };
    addMachine(Msg::RecipeProduct, kLeft, recipe.productId);
    addMachine(Msg::RecipeSource, kRight, recipe.sourceId);

    // Asks about the product, not the source machine.
    const bool isDeveloped = gameWorld_->progression->checkGameIsDeveloped(recipe.productId);
    addLabel({.text = isDeveloped ? Msg::RecipeDeveloped : Msg::RecipeNotDeveloped,
              .color = isDeveloped ? kBlack : kWarningRed,
              .at = {0, -88},
              .box = {200, 35}});
}

void DevelopInfoDialogLayer::addDemands(const DevelopData& recipe) {
    addLabel({.text = Msg::RecipeStaff, .size = 14, .at = kFanPlace + Point{100, 0}});
    addLabel({.text = std::to_string(recipe.minStaff),
              .size = 14,
              .color = kValueBlue,
              .at = kFanPlace + Point{200, 0}});

    const auto addSum = [this](Msg caption, const Column& column, float y, int sum) {
        addLabel(planCaption(caption, column, y));
        addBoxedValue(
            {.box = "box_3921.png", .text = std::to_string(sum), .at = {column.valueX, y}});
    };
    // The four sums form two rows, at y -17 and -45, under the same columns as the machines.
    addSum(Msg::Develop, kLeft, -17, recipe.required.develop);
    addSum(Msg::Creative, kLeft, -45, recipe.required.creative);
    addSum(Msg::Effective, kRight, -17, recipe.required.effective);
    addSum(Msg::Service, kRight, -45, recipe.required.service);
}

} // namespace kelvaro
