/*
 * Answers questions about the people of one game by scanning `persons_`, the single list that
 * holds visitors and staff together. The type tag of each entry decides which class it is cast to.
 * Lookups by id also find staff without floors, while the floor lookups, the staff list, the head
 * count and the salary sum take in placed staff alone. Nothing is cached, so an answer reflects
 * the list at the time of the call.
 */
#include "model/people/ai_manager.h"

#include "data/saturate.h"
#include "model/center/game_center.h"

#include <algorithm>

namespace kelvaro {
namespace {

// Returns the first match in list order, so when two placed staff members both pass, the one
// nearer the front wins.
template <class Test>
Staff* findPlacedStaff(const std::vector<Ref<Person>>& persons, Test passes) {
    for (Person* person : persons) {
        if (person->type == ItemType::Staff) {
            auto* staff = static_cast<Staff*>(person);
            if (staff->isPlaced() && passes(*staff)) {
                return staff;
            }
        }
    }
    return nullptr;
}

// `Kind` must be the class that `type` stands for, because the cast is unchecked. The result holds
// references of its own, so its people outlive a change to `persons`.
template <class Kind>
std::vector<Ref<Kind>> listAll(const std::vector<Ref<Person>>& persons, ItemType type) {
    std::vector<Ref<Kind>> list;
    for (Person* person : persons) {
        if (person->type == type) {
            list.emplace_back(static_cast<Kind*>(person));
        }
    }
    return list;
}

} // namespace

std::vector<Ref<Client>> AIManager::getCenterClients() const {
    return listAll<Client>(persons_, ItemType::Client);
}

std::vector<Ref<Staff>> AIManager::getCenterStaffList() const {
    std::vector<Ref<Staff>> list = listAll<Staff>(persons_, ItemType::Staff);
    std::erase_if(list, [](const Staff* staff) { return !staff->isPlaced(); });
    return list;
}

bool AIManager::hasClientsInside() const {
    return std::any_of(persons_.begin(), persons_.end(), [](const Person* person) {
        return person->type == ItemType::Client && person->isVisible();
    });
}

int AIManager::getFansCount() const {
    const std::vector<Ref<Client>> clients = getCenterClients();
    return static_cast<int>(std::count_if(
        clients.begin(), clients.end(), [](const Client* client) { return client->getIsFans(); }));
}

int AIManager::getStaffCount() const {
    return static_cast<int>(getCenterStaffList().size());
}

// The kind is compared along with the id, which is also what makes the casts in findClient and
// findStaff valid.
Person* AIManager::findPerson(ItemType kind, int id) const {
    const auto found = std::find_if(persons_.begin(), persons_.end(), [&](const Person* person) {
        return person->type == kind && person->id == id;
    });
    return found != persons_.end() ? found->get() : nullptr;
}

Client* AIManager::findClient(int id) const {
    return static_cast<Client*>(findPerson(ItemType::Client, id));
}

Staff* AIManager::findStaff(int id) const {
    return static_cast<Staff*>(findPerson(ItemType::Staff, id));
}

// The whole range of the staff member must fit: rows 2 to 3 lie within 1 to 4, but rows 2 to 5 do
// not.
Staff* AIManager::findStaffByLevels(int low, int high) const {
    return findPlacedStaff(persons_, [&](const Staff& staff) {
        return staff.lowerLevel >= low && staff.upperLevel <= high;
    });
}

Staff* AIManager::findStaffInLevel(int row) const {
    return findPlacedStaff(persons_, [row](const Staff& staff) {
        return staff.lowerLevel <= row && row <= staff.upperLevel;
    });
}

int AIManager::getTotalStaffSalary() const {
    int total = 0;
    for (const Staff* staff : getCenterStaffList()) {
        // Saturates, so that a very large payroll cannot wrap round to a negative sum.
        total = saturatingAdd(total, staff->getSalary());
    }
    return total;
}

void AIManager::deductStaffSalary() {
    center_->spend(getTotalStaffSalary());
}

} // namespace kelvaro
