#pragma once

#include "model/world/invariants.h"
#include "shell/kit/catalog_dialog_layer.h"
#include "support/play_fixture.h"

#include <stdexcept>

namespace kelvaro {

/// A new game without hints, for tests of building and of machines. It must end sound.
class BuildFixture : public QuietPlayFixture {
protected:
    /// Machine types of the packaged table.
    static constexpr int kFern = 1;
    static constexpr int kPopcorn = 2;
    static constexpr int kKneadSeat = 4;
    static constexpr int kTotRocket = 6;
    static constexpr int kHoopLoop = 31;
    static constexpr int kWeeWheel = 49;

    void TearDown() override {
        EXPECT_EQ(checkInvariants(world()), std::nullopt);
        PlayFixture::TearDown();
    }

    static ArcadeGameDBValue& typeOf(int id) {
        return *DBHelper::findDBData<ArcadeGameDBValue>(id);
    }
    static std::string nameOf(int id) { return Language::nameOf(typeOf(id)); }
    static CenterGrid& at(Grid cell) { return *center().getGrid(cell.row, cell.col); }

    /// Through the model, free of charge.
    static Game& place(int id, Grid cell) {
        if (!center().addCenterObject(Progression::getGame(id), cell.row, cell.col)) {
            throw std::runtime_error("the machine does not fit there");
        }
        return *at(cell).game;
    }
};

} // namespace kelvaro
