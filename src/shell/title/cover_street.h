#pragma once

#include "shell/title/cover_person.h"

#include <vector>

namespace kelvaro {

/// The street of the title screen: the passers-by, and the door that slides open for them.
class CoverStreet : public Node {
public:
    CoverStreet();

    void update(float dt) override;

private:
    void initPeople();
    void slideDoor(bool isSomeoneAtDoor, float dt);

    std::vector<CoverPerson*> walkers_;
    /// Its horizontal scale is how far the door stands open.
    Sprite* doorway_ = nullptr;
    float doorTimer_ = 0;
};

} // namespace kelvaro
