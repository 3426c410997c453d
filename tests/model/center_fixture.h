/*
 * Gives the model tests a ready center with small tables of its own, helpers to build in it, and
 * counters for what it reports. The constructor fills the tables first, as centers and machines
 * are made from them, then starts a scene for the center to live in. A test changes the center
 * through `put` and `run`, and may swap it for a loaded copy with `reload`. The counters belong to
 * the fixture, so they keep adding up across such swaps.
 */
#pragma once

#include "model/center/center_checks.h"
#include "model/center/game_center.h"
#include "model/objects/bridge.h"
#include "model/world/game_time.h"
#include "support/table_fixture.h"

#include <gmock/gmock.h>

namespace kelvaro {

/// An empty, open center in the running scene, with five machine types and three combos. The
/// center must be whole when a test ends.
class CenterFixture : public TableFixture, public GameCenterDelegate {
protected:
    enum MachineType { Pinball = 5, Racer = 7, Claw = 9, Wide = 20, Widest = 21 };
    enum Combo { Pair = 1, Trio = 2, WidePair = 3 };

    // The same for all five types, so that whatever a fresh machine costs beyond it comes from
    // combos.
    static constexpr int kPlayPrice = 100;

    CenterFixture() {
        GameTime::setGameSpeed(GameTime::TimeSpeed::Normal);
        setTable<ArcadeGameData>({typeOf(Pinball, 1), typeOf(Racer, 1), typeOf(Claw, 1),
                                  typeOf(Wide, 2), typeOf(Widest, 4)});
        setTable<GameComboData>({
            {.id = Pair, .memberIds = {Pinball, Racer}, .priceBonus = 10, .popularBonus = 1},
            {.id = Trio, .memberIds = {Claw, Pinball, Racer}, .priceBonus = 200},
            {.id = WidePair, .memberIds = {Widest, Claw}, .priceBonus = 3000},
        });
        engine.runScene(Scene::create());
        use(GameCenter::create());
    }

    // The members still exist while this body runs, so the center can be examined after each test.
    ~CenterFixture() override { EXPECT_EQ(findBreach(*center), std::nullopt); }

    static ArcadeGameData typeOf(int id, int width) {
        return {.id = id,
                .width = width,
                .playPrice = kPlayPrice,
                .maxPlays = 30,
                .popular = 40,
                .feverThreshold = 50,
                .maintainFee = 200};
    }

    static Ref<Game> machine(int type) {
        return Game::create(DBHelper::findDBData<ArcadeGameDBValue>(type));
    }

    static Ref<Stair> stair(Stair::StairType type = Stair::StairType::Stair,
                            Stair::Direction direction = Stair::Direction::Right) {
        return Stair::create("stair.png", 1, type, direction);
    }

    // Returns the object so that a test can go on to alter it. A refused placement fails the test
    // but does not stop it.
    template <class T>
    Ref<T> put(const Ref<T>& object, int row, int col) {
        EXPECT_TRUE(center->addCenterObject(object, row, col)) << row << ", " << col;
        return object;
    }

    // Drops the former center from the scene before adding the next. The delegate is set last, so
    // nothing that happens during creation is counted.
    void use(const Ref<GameCenter>& next) {
        engine.getRunningScene()->removeAllChildren();
        center = engine.getRunningScene()->addChild(next);
        center->setGameCenterDelegate(this);
    }

    void reload() {
        const auto record = center->getDataStruct();
        // A failed ASSERT leaves only this method; the test would then go on with the old center.
        ASSERT_TRUE(isSound(*record));
        use(GameCenter::create(*record));
    }

    // Copies the bytes, because the record itself is gone when the call returns.
    std::string savedBytes() const { return std::string(asBytes(*center->getDataStruct())); }

    void run(float seconds) {
        // A power of two, which a float holds exactly, so the steps add up without error: one
        // second is 32 frames.
        constexpr float kFrame = 1.0f / 32;
        for (float time = 0; time < seconds; time += kFrame) {
            engine.runFrame(kFrame);
            center->update(kFrame);
        }
    }

    void feverFullCallback() override { ++feverReports; }
    void feverNotFullCallback() override {}
    void centerLevelUpdatedCallback(int /*level*/) override {}
    void centerMoneyLowerOrEqualZeroCallback() override { ++brokeReports; }
    void centerGameFirstNeedRepairCallback(Game* /*game*/) override { ++repairReports; }
    void centerGameCanLevelUpCallback(Game* /*game*/) override { ++levelUpReports; }
    void centerGameFormComboCallback(GameCombo* combo) override { formed.push_back(combo->id); }

    Ref<GameCenter> center;
    int feverReports = 0;
    int brokeReports = 0;
    int repairReports = 0;
    int levelUpReports = 0;
    std::vector<int> formed;
};

} // namespace kelvaro
