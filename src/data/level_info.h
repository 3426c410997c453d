#pragma once

#include "engine/core/ref.h"

#include <utility>

namespace kelvaro {

class Staff;

/// A row of the staff lists: a pair of floors and who is in charge of it.
class LevelInfo : public Counted {
public:
    static Ref<LevelInfo> create() { return makeRef<LevelInfo>(); }

    Staff* getStaff() const { return staff_; }
    void setStaff(Ref<Staff> staff) { staff_ = std::move(staff); }

    int lowerRow() const { return lowerFloor + 1; }
    int upperRow() const { return upperFloor + 1; }

    /// Floor numbers, which are one less than rows: -1 and 0 are the basements.
    int lowerFloor = 0;
    int upperFloor = 0;

private:
    Ref<Staff> staff_;
};

} // namespace kelvaro
