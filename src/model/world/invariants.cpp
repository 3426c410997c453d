/*
 * Looks through a world for contradictions between its parts and reports the first one as text.
 * The center is checked first, then the persons one at a time, then the visitors in the games'
 * queues. A failed check ends the search, so one breach can hide others behind it.
 */
#include "model/world/invariants.h"

#include "model/center/center_checks.h"
#include "model/world/game_world.h"

#include <fmt/format.h>

#include <algorithm>

namespace kelvaro {
namespace {

const char* findFault(const Person& person, const GameWorld& world) {
    const AIManager& people = *world.aiManager;
    const bool isStaff = person.type == ItemType::Staff;
    // The lookup by id gives one object, so when two persons of a kind share an id, at least one
    // of them is not the object found and fails. Staff and clients are looked up separately, so
    // one of each may share an id.
    const Person* first =
        isStaff ? static_cast<Person*>(people.findStaff(person.id)) : people.findClient(person.id);
    if (first != &person) {
        return "is in the game twice";
    }
    if (!Person::isOnGrid(person.getPosition())) {
        return "is off the grid";
    }
    if (person.isVisible() && !person.isInside()) {
        return "can be seen while outside";
    }
    if (isStaff &&
        static_cast<const Staff&>(person).isPlaced() != (person.getParent() == world.gameCenter)) {
        return "is in the center without floors, or has floors without being there";
    }
    return nullptr;
}

bool belongsInQueue(const Client& client, const Game& game, const AIManager& people) {
    // Order matters here: front() may only be called once the list is known not to be empty. The
    // count must be exactly 1, since a client queued twice would pass every other test.
    return people.findClient(client.id) == &client &&
           client.getState() == Person::State::AtTarget && !client.getTargets().empty() &&
           client.getTargets().front() == &game &&
           std::count(game.clientQueue.begin(), game.clientQueue.end(), &client) == 1;
}

} // namespace

std::optional<std::string> checkInvariants(const GameWorld& world) {
    if (auto breach = findBreach(*world.gameCenter)) {
        return breach;
    }
    for (const Person* person : world.aiManager->getPersons()) {
        if (const char* fault = findFault(*person, world)) {
            return fmt::format("{} (id {}) at ({}, {}) {}", person->englishName, person->id,
                               person->getPosition().x, person->getPosition().y, fault);
        }
    }
    for (const Game* game : world.gameCenter->games) {
        for (const Client* client : game->clientQueue) {
            if (!belongsInQueue(*client, *game, *world.aiManager)) {
                return fmt::format("visitor {} is a stranger to the queue at row {}, column {}",
                                   client->id, game->row, game->col);
            }
        }
    }
    return std::nullopt;
}

} // namespace kelvaro
