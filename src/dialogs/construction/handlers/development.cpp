/*
 * Develops a new machine from one the player has, from the opening of the dialog to the result
 * card. Starting pays the cost, puts the team, the source machine and the progress into
 * Progression, and starts the menu layer's countdown. When that ends, the outcome is worked out
 * from the stored values and they are reset. resumeDevelopment restarts the countdown from the
 * same values, so they must be complete while a development runs. The recipe book shows the
 * recipes that are listed or have been won here.
 */
#include "shell/play/center_scene.h"

#include "dialogs/construction/develop_dialog_layer.h"
#include "dialogs/construction/develop_info_dialog_layer.h"

#include <algorithm>

namespace kelvaro {
namespace {

constexpr Rect kBackdropRect{0, 0, 256, 67};

void startCountdown(MenuLayer& display, const DevelopData& recipe, int percentDone) {
    display.showDevelopingProcess(Language::load(Msg::Developing), percentDone,
                                  GameTime::getGameSpeed() * static_cast<float>(recipe.duration));
}

// Someone who was dismissed meanwhile still counts.
GameFormula::Team findTeam(const Progression& registry, const AIManager& people) {
    GameFormula::Team team{};
    // Members keep their places. Team and developStaffIds must be of the same length, as transform
    // checks no end of its output, here or in developGameCallback.
    std::transform(registry.developStaffIds.begin(), registry.developStaffIds.end(), team.begin(),
                   [&people](int id) { return people.findStaff(id); });
    return team;
}

void tellOfSuccess(ResultDialogLayer& card, const ArcadeGameData& product) {
    card.setContentSubtitle(Language::nameOf(product));
    if (Language::isChinese()) {
        card.setResultTextIcon("success_chi.png", {0, 0, 59, 35});
    } else {
        card.setResultTextIcon("success.png", {0, 0, 105, 31});
    }
    card.setBg("shine.png", kBackdropRect);
    card.setIcon(product.image.str(), kIconRect);
    card.setMessage(Msg::DevelopSucceeded);
}

void tellOfFailure(ResultDialogLayer& card, const Game& source) {
    card.setContentSubtitle(source.getName());
    card.setBg("fail_bg.png", kBackdropRect);
    card.setIcon("develop_fail.png", kIconRect);
    card.setMessage(Msg::DevelopFailed);
}

} // namespace

// A running development is ruled out first, because Progression has room for only one.
void CenterScene::openDevelop() {
    if (menuLayer->isDeveloping()) {
        showNotice(Msg::AlreadyDeveloping);
    } else if (getProgression().getOpenedStaffs(true, *gameWorld).empty()) {
        showNotice(Language::load(Msg::NoStaff) + '\n' + Language::load(Msg::HireToDevelop),
                   Pausing::Yes, FollowUp::OfferHiring);
    } else {
        showDialog(CreateLayer<DevelopDialogLayer>(gameWorld));
    }
}

void CenterScene::developGameCallback(const GameFormula::Team& team, Game* source) {
    const DevelopDBValue* recipe = source->findRecipe();
    // Money equal to the cost is enough: 300 pays for a recipe of 300. The same null test then
    // picks the message.
    if (!recipe || recipe->cost > getCenter().getMoney()) {
        showNotice(recipe ? Msg::NotEnoughFunds : Msg::NothingToDevelop);
        return;
    }
    menuLayer->addTextMessage(Language::load(Msg::DevelopStartedPrefix) + source->getName());
    getCenter().spend(recipe->cost);

    Progression& registry = getProgression();
    // An empty place in the team is stored as id 0.
    std::transform(team.begin(), team.end(), registry.developStaffIds.begin(),
                   [](const Staff* staff) { return staff ? staff->id : 0; });
    registry.developGameId = source->id;
    registry.developProgress = 0;
    startCountdown(*menuLayer, *recipe, 0);
}

void CenterScene::resumeDevelopment() {
    const Progression& registry = getProgression();
    const Ref<Game> source = Progression::getGame(registry.developGameId);
    const DevelopDBValue* recipe = source ? source->findRecipe() : nullptr;
    // Progress of 0 or more means that a development is running, so one that had only just begun
    // is resumed too.
    if (recipe && registry.developProgress >= 0) {
        startCountdown(*menuLayer, *recipe, registry.developProgress);
    }
}

void CenterScene::menuLayerDevelopingCompletedCallback(MenuLayer* /*layer*/) {
    Progression& registry = getProgression();
    const Ref<Game> source = Progression::getGame(registry.developGameId);
    // Has to come before the reset below, since findTeam reads the stored ids. The source machine
    // is held in a local for the same reason.
    const auto outcome =
        GameFormula::isDevelopSuccess(findTeam(registry, getPeople()), *source, getPeople());
    registry.developStaffIds = {};
    registry.developGameId = 0;
    registry.developProgress = Progression::kNotRunning;

    ResultDialogLayer* card = showResultDialog();
    card->setContentTitle(Msg::DevelopResult);
    pauseScene();

    const auto* product = DBHelper::findDBData<ArcadeGameDBValue>(source->nextDevelopId);
    // A success whose product has no record is shown as a failure, and nothing is opened.
    if (outcome != GameFormula::DevelopOutcome::Success || !product) {
        tellOfFailure(*card, *source);
        return;
    }
    registry.openNewItem(ItemType::Game, source->id, true);
    registry.openNewItem(ItemType::Game, product->id);
    registry.hasNewBuild = true;
    // Stored under the type and number that openRecipeBook looks for, which makes the recipe
    // appear there.
    addToBook(ItemType::Recipe, source->findRecipe()->number);
    tellOfSuccess(*card, *product);
}

void CenterScene::openRecipeBook() {
    Table<DevelopDBValue> recipes = DBHelper::getTable<DevelopDBValue>();
    // A recipe goes only if it is neither listed nor opened; either one is enough to keep it.
    std::erase_if(recipes, [this](const DevelopDBValue* recipe) {
        return !recipe->listed &&
               !Utils::checkOpenedItem(openedItems_, ItemType::Recipe, recipe->number);
    });
    showDialog(CreateLayer<DevelopInfoDialogLayer>(gameWorld, std::move(recipes)));
}

} // namespace kelvaro
