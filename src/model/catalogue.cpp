// The operations of the data layer that make objects of the model.

#include "data/progression.h"
#include "data/utils.h"
#include "model/world/game_world.h"

namespace kelvaro {
namespace {

/// What `make` gives for each item of the type, in item order; it passes one over with null.
template <class Object, class Make>
std::vector<Ref<Object>> collect(const std::vector<DBValueSaveData>& items, ItemType type,
                                 Make make) {
    std::vector<Ref<Object>> objects;
    for (const DBValueSaveData& item : items) {
        // The type is compared first, so `make` never sees an item of another type, whose id would
        // belong to a different table.
        if (Ref<Object> object = item.type == type ? make(item) : nullptr) {
            objects.push_back(std::move(object));
        }
    }
    return objects;
}

// The client gets no center here.
Ref<Client> makeClient(const DBValueSaveData& item) {
    return Client::create(DBHelper::findDBData<ClientDBValue>(item.id), nullptr);
}

// An item that is not opened is never offered. One that is opened but not bought passes only while
// `onlyBought` is false.
bool isOffered(const DBValueSaveData& item, bool onlyBought) {
    return item.opened && (item.bought || !onlyBought);
}

} // namespace

Ref<Game> Progression::getGame(int id) {
    return Game::create(DBHelper::findDBData<ArcadeGameDBValue>(id));
}

std::vector<Ref<Game>> Progression::getOpenedGames(bool onlyBought, bool skipDeveloped,
                                                   bool all) const {
    // The return type is spelled out because the lambda returns both null and a Ref, from which
    // none could be deduced.
    return collect<Game>(items, ItemType::Game, [&](const DBValueSaveData& item) -> Ref<Game> {
        if (!isOffered(item, onlyBought) || (skipDeveloped && item.developed)) {
            return nullptr;
        }
        Ref<Game> game = getGame(item.id);
        // Unless `all` is set, games with no further development are left out too. This needs the
        // game's own data, so it comes after the cheaper tests on the item.
        if (!game || (!all && game->nextDevelopId == ArcadeGameData::kNoDevelopment)) {
            return nullptr;
        }
        // The badge comes from the saved item, so it has to be copied to the object made for it.
        game->newBadge = item.isNew;
        return game;
    });
}

std::vector<Ref<Client>> Progression::getOpenedClients(bool onlyBought) const {
    return collect<Client>(items, ItemType::Client, [&](const DBValueSaveData& item) {
        return isOffered(item, onlyBought) ? makeClient(item) : nullptr;
    });
}

// Takes clients whether or not they are opened or bought.
std::vector<Ref<Client>> Progression::getClients() const {
    return collect<Client>(items, ItemType::Client, makeClient);
}

std::vector<Ref<Staff>> Progression::getOpenedStaffs(bool bought, const GameWorld& world) const {
    return collect<Staff>(items, ItemType::Staff, [&](const DBValueSaveData& item) {
        // Here `bought` must match exactly: false gives only the staff not yet bought, whereas
        // `onlyBought` set to false in the functions above gives both kinds.
        const bool isWanted = item.opened && (item.bought != 0) == bought;
        // Staff come from the world's manager rather than from Staff::create, so that someone it
        // already has can be found again.
        return isWanted ? world.aiManager->findOrMakeStaff(item.id) : nullptr;
    });
}

// Null when no abilities are stored for this id.
Ref<Staff> Utils::loadLastClearSave(int id, GameCenter* center) {
    const std::optional<StaffAbilityData> carried = loadStaffAbilities(id);
    return carried ? Staff::create(DBHelper::findDBData<StaffDBValue>(id), center, *carried)
                   : nullptr;
}

} // namespace kelvaro
