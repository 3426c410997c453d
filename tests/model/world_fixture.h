/*
 * Builds a small game world over a data table made for tests, and lets them change it, move time
 * on and record what is reported. The constructor fills the table before it creates a world. Each
 * world, whether new, loaded or edited by a test, comes in through use(), which sets the shared
 * pointers and the delegates, so pointers to people or objects taken earlier belong to the old
 * world. The lists of recorded callbacks are kept through startOver() and reload().
 */
#pragma once

#include "data/utils.h"
#include "model/objects/bridge.h"
#include "model/world/game_world.h"
#include "model/world/invariants.h"
#include "support/table_fixture.h"

#include <gmock/gmock.h>

#include <functional>

namespace kelvaro {

/// A new game in the running scene, open but with no machines and nobody in it: the table lacks the
/// starting machines, so only the doors, the floor tiles and the two stairs stand. The world must
/// be whole when a test ends.
class WorldFixture : public TableFixture, public AIManagerDelegate, public StaffDelegate {
protected:
    enum Genre { Shooter = 2, Puzzle = 3 };
    enum MachineType { Blaster = 50, Blocks = 51, WideBlocks = 52 };
    /// The student and the nurse are open from the start. All like shooters of fun 40 or more,
    /// but for the special ones, who come for the blaster.
    enum Visitor { Reporter = 1, Student, Nurse, Teacher, Idol = 103, Champion = 105 };
    enum Worker { Sam = 1, Poppy };

    static constexpr float kFrame = 1.0f / 30;
    // 75 frames of 1/30 second make a day of 2.5 seconds.
    static constexpr int kFramesPerDay = 75;
    static constexpr int kPlayPrice = 100;
    static constexpr int kMaxPlays = 40;
    static constexpr Abilities kAbilities{10, 20, 30, 40};
    static constexpr Abilities kBonus{1, 2, 3, 4};
    // Four tracks as post and level, starting at posts 1, 5, 9 and 13, followed by four more
    // levels; all levels are 1.
    static constexpr CareerLevels kCareer{{{{1, 1}, {5, 1}, {9, 1}, {13, 1}}}, {1, 1, 1, 1}};

    WorldFixture() {
        setTable<ArcadeGameData>({machineType(Blaster, Shooter), machineType(Blocks, Puzzle),
                                  machineType(WideBlocks, Puzzle, 2)});
        setTable<ClientData>({visitor(Reporter, "reporter"), visitor(Student, "art student", true),
                              visitor(Nurse, "nurse", true), visitor(Teacher, "teacher"),
                              visitor(Idol, "richman"), visitor(Champion, "athlete")});
        setTable<StaffData>({worker(Sam), worker(Poppy)});
        std::vector<PostData> posts;
        for (int id = 1; id <= 20; ++id) {
            // Every post gives the same bonus, so the abilities alone show whether one was added.
            posts.push_back({.id = id, .experienceNeeded = {2, 3, 4, 5}, .bonus = kBonus});
        }
        setTable(posts);
        // A scene has to run first, because use() adds the world to the running one.
        engine.runScene(Scene::create());
        startOver();
    }

    ~WorldFixture() override {
        if (world) {
            EXPECT_EQ(checkInvariants(*world), std::nullopt);
        }
    }

    static ArcadeGameData machineType(int id, int genre, int width = 1) {
        return {.id = id,
                .genre = genre,
                .width = width,
                .playPrice = kPlayPrice,
                .maxPlays = kMaxPlays,
                .popular = 30,
                .feverThreshold = 40,
                .nextDevelopId = id == Blaster ? Blocks : -1,
                .opened = id != WideBlocks};
    }

    static ClientData visitor(int id, const char* job, bool opened = false) {
        // Special visitors want one machine type, the others a whole genre. Both are stored as a
        // plain int, hence the conversions from two different enums.
        const int target = id >= Client::kFirstSpecialId ? int{Blaster} : int{Shooter};
        return {.englishJob = job,
                .id = id,
                .likes = {{{target, 40}}},
                .likedGenres = {Shooter},
                .opened = opened};
    }

    // Salaries differ, 1000 for Sam and 2000 for Poppy, so a total shows who was paid.
    static StaffData worker(int id) {
        return {
            .id = id, .abilities = kAbilities, .salary = 1000 * id, .postId = 1, .career = kCareer};
    }

    static const PostDBValue* post(int id) { return DBHelper::findDBData<PostDBValue>(id); }

    void use(const Ref<GameWorld>& next) {
        engine.getRunningScene()->removeAllChildren();
        world = engine.getRunningScene()->addChild(next);
        center = world->gameCenter;
        people = world->aiManager;
        // Each world has its own manager, so the delegates have to be set again.
        people->setDelegate(this);
        people->setPersonsDelegate(this);
    }

    void startOver() {
        use(GameWorld::create(SaveSlot::Third));
        center->setIsOpen(true);
        // The starting machines would have brought these tiles with them.
        for (const int col : {7, 8, 10}) {
            center->addCenterObject(Hallway::create(), 3, col);
        }
    }

    /// Through the save file.
    void reload() {
        // A failed ASSERT leaves only this method, and the test goes on with the old world.
        ASSERT_TRUE(world->save(SaveType::Manual));
        const LoadResult result = GameWorld::load(SaveSlot::Third, SaveType::Manual);
        ASSERT_EQ(result.status, LoadStatus::Loaded);
        use(GameWorld::create(*result.record));
    }

    Game* putMachine(int type, int row, int col) {
        // The local Ref ends with this call, so the result is a borrowed pointer. A test that
        // reads a machine after taking it away needs a Ref of its own.
        const Ref<Game> machine = Progression::getGame(type);
        machine->open();
        EXPECT_TRUE(center->addCenterObject(machine, row, col)) << row << ", " << col;
        return machine;
    }

    Stair* putStair(int row, int col, Stair::Direction direction = Stair::Direction::Right,
                    Stair::StairType type = Stair::StairType::Stair) {
        const Ref<Stair> stair = Stair::create("stair.png", 1, type, direction);
        EXPECT_TRUE(center->addCenterObject(stair, row, col)) << row << ", " << col;
        return stair;
    }

    void removeStair(int row, int col) {
        // A cell can hold a door as well as a stair, so the choice is named.
        EXPECT_EQ(center->removeCenterObject(row, col, false, GameCenter::RemoveChoice::Stair),
                  GameCenter::RemoveResult::Removed);
    }

    Client* invite(int id) { return people->activeClientWithId(id); }

    // Puts the worker in charge of the floors low and low + 1, by default 2 and 3.
    Staff* hire(int id, int low = 2) {
        people->addPerson(ItemType::Staff, id, low, low + 1);
        return people->findStaff(id);
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.runFrame(kFrame);
            // During a pause the engine goes on alone, so running actions can finish while the
            // world is not updated.
            if (!center->isScenePaused) {
                world->update(kFrame);
            }
        }
    }

    /// False when it has not come about within a game month.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& isDone) {
        // The condition is tested before each frame, so one that already holds costs no time. It
        // is asked once more at the end and must have no side effects.
        for (int i = 0; i < GameTime::kDaysPerMonth * kFramesPerDay && !isDone(); ++i) {
            step();
        }
        return isDone();
    }

    [[nodiscard]] bool stepUntil(const Person* person, Person::State state) {
        return stepUntil([=] { return person->getState() == state; });
    }

    /// Closes the center; true when the calendar then moves on.
    [[nodiscard]] bool closingTimeEnds() {
        center->setIsOpen(false);
        const int day = world->gameTime->getDayCount();
        // Waits for two changes of day, so that the end of the day under way at closing is not
        // enough.
        return stepUntil([&] { return world->gameTime->getDayCount() > day + 1; });
    }

    std::vector<int> visitorIds() const {
        std::vector<int> ids;
        for (const Client* client : people->getCenterClients()) {
            ids.push_back(client->id);
        }
        return ids;
    }

    void getNewFansCallback(Client* fan) override { newFans.push_back(fan->id); }
    void getFirstClientCallback(Client* client) override { firstClients.push_back(client->id); }
    void specialClientComeCallback(int id) override { specialClients.push_back(id); }
    void personSelected(Person* person) override { selected.push_back(person->id); }
    // Also called when a promotion brings no bonus, so levelUps gets an entry for each report,
    // with false for those.
    void staffLevelUp(Staff* /*staff*/, const PostDBValue* /*post*/, bool applied) override {
        levelUps.push_back(applied);
    }

    GameWorld* world = nullptr;
    GameCenter* center = nullptr;
    AIManager* people = nullptr;
    std::vector<int> newFans;
    std::vector<int> firstClients;
    std::vector<int> specialClients;
    std::vector<int> selected;
    std::vector<bool> levelUps;
};

} // namespace kelvaro
