// For a long run: model-tests --gtest_filter='InterruptedSave.*' --gtest_shuffle --gtest_repeat=N

#include "model/world_fixture.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>

namespace kelvaro {
namespace {

constexpr std::size_t kFileSize = sizeof(SaveHeader) + sizeof(GameWorldData);

/// Two saves that differ from their first bytes to their last, so that no mixture passes for
/// either.
class InterruptedSave : public WorldFixture {
protected:
    InterruptedSave() {
        for (std::size_t version : {kNew, kOld}) {
            become(version);
            EXPECT_TRUE(save());
            versions[version] = readFile();
        }
    }

    void become(std::size_t version) {
        center->setMoney(static_cast<int>(1000 + version));
        world->progression->investProgress = static_cast<int>(version);
    }

    bool save() const { return world->save(SaveType::Manual); }
    std::string readFile() const { return engine.getFiles().read(file.getName()).value_or(""); }
    std::string getDraftPath() const { return writable.getPath() + '/' + file.getName() + ".new"; }

    testing::AssertionResult loadsAsOneOf(std::initializer_list<std::size_t> choices) const {
        for (const std::size_t version : choices) {
            if (readFile() == versions[version] && file.load().status == LoadStatus::Loaded) {
                return testing::AssertionSuccess();
            }
        }
        return testing::AssertionFailure() << "the file has " << readFile().size() << " bytes";
    }

    /// In a child process, which exits with what `work` returns.
    static pid_t startChild(const std::function<int()>& work) {
        const pid_t child = fork();
        if (child < 0) {
            throw std::runtime_error("no process could be started");
        }
        if (child == 0) {
            _exit(work());
        }
        return child;
    }

    static int awaitStatus(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    /// The status of a child that saves while no file may grow beyond so many bytes; it exits with
    /// 1 when it was told of success.
    int saveWithRoomFor(std::size_t bytes, void (*onOverflow)(int)) const {
        return awaitStatus(startChild([&] {
            const rlimit room{bytes, bytes};
            const rlimit noCore{};
            setrlimit(RLIMIT_FSIZE, &room);
            setrlimit(RLIMIT_CORE, &noCore);
            std::signal(SIGXFSZ, onOverflow);
            return save() ? 1 : 0;
        }));
    }

    static constexpr std::size_t kOld = 0;
    static constexpr std::size_t kNew = 1;

    const SaveFile file{SaveSlot::Third, SaveType::Manual};
    std::array<std::string, 2> versions;
    std::mt19937 random{static_cast<unsigned>(
        GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1)};
};

TEST_F(InterruptedSave, AKillAtAnyMomentLeavesTheOldSaveOrTheNew) {
    for (int round = 0; round < 50; ++round) {
        std::array<int, 2> started{};
        ASSERT_EQ(pipe(started.data()), 0);
        const pid_t child = startChild([&, parent = getpid()] {
            close(started[1]);
            for (std::size_t version = kNew; getppid() == parent && save(); version ^= 1) {
                become(version);
            }
            return 0;
        });
        // The pipe ends once the child has closed its end too.
        close(started[1]);
        char none = 0;
        EXPECT_EQ(read(started[0], &none, 1), 0);
        close(started[0]);

        usleep(random() % 8000);
        kill(child, SIGKILL);
        ASSERT_TRUE(WIFSIGNALED(awaitStatus(child))) << "a save failed in round " << round;
        ASSERT_TRUE(loadsAsOneOf({kOld, kNew})) << "in round " << round;
    }
}

TEST_F(InterruptedSave, AWriteThatIsCutShortLeavesTheOldSave) {
    become(kNew);
    // The last bytes only reach the file when its buffer is flushed.
    std::vector<std::size_t> rooms{0, 1, sizeof(SaveHeader), kFileSize - 1};
    std::generate_n(std::back_inserter(rooms), 16, [this] { return random() % kFileSize; });
    for (const std::size_t room : rooms) {
        SCOPED_TRACE(room);
        // Killed on that very byte.
        ASSERT_TRUE(WIFSIGNALED(saveWithRoomFor(room, SIG_DFL)));
        ASSERT_TRUE(loadsAsOneOf({kOld}));

        ASSERT_EQ(saveWithRoomFor(room, SIG_IGN), 0) << "the failure was not reported";
        ASSERT_TRUE(loadsAsOneOf({kOld}));
        ASSERT_FALSE(std::filesystem::exists(getDraftPath()));
    }
    EXPECT_EQ(WEXITSTATUS(saveWithRoomFor(kFileSize, SIG_IGN)), 1);
    EXPECT_TRUE(loadsAsOneOf({kNew}));
}

TEST_F(InterruptedSave, AFullDiskLeavesTheOldSaveUntilThereIsRoomAgain) {
    become(kNew);
    std::filesystem::create_symlink("/dev/full", getDraftPath());
    EXPECT_FALSE(save());
    EXPECT_TRUE(loadsAsOneOf({kOld}));
    EXPECT_TRUE(save());
    EXPECT_TRUE(loadsAsOneOf({kNew}));
}

} // namespace
} // namespace kelvaro
