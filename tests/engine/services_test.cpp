/*
 * Exercises the director's services against real temporary folders: files, the key-value store,
 * the texture cache and, without a director, music. Most cases damage an input or block a write,
 * then check that the failure is reported and that older or sound data is still available.
 */
#include "engine/engine_fixture.h"
#include "harness/recording_services.h"
#include "offscreen/picture.h"

#include <sys/resource.h>

#include <csignal>

namespace kelvaro {
namespace {

using ServicesTest = EngineFixture;

TEST_F(ServicesTest, AWriteThatFailsHalfWayLeavesTheOldFileAndNoLitter) {
    const Files& files = director().getFiles();
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    const std::string old("old\0bytes", 9);
    ASSERT_TRUE(files.replace("save.dat", old));

    // As a full disk would: the first hundred bytes are taken, the rest refused.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered; keeping the hard one lets the test raise it again.
    const rlimit tight{100, usual.rlim_max};
    // By default this signal ends the process when a file passes the limit. Ignored, it lets the
    // write return an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool isReplaced = files.replace("save.dat", std::string(200, 'x'));
    // Both settings hold for the whole process, so they are restored before the expectations can
    // write output.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(isReplaced);
    EXPECT_EQ(files.read("save.dat"), old);
    // No partly written file may remain beside the old one under this name.
    EXPECT_FALSE(files.exists("save.dat.new"));
}

TEST_F(ServicesTest, ReadsWholeFilesOrTheirStart) {
    const Files& files = director().getFiles();
    const std::string large(40000, 'x');
    ASSERT_TRUE(files.replace("large", large) && files.replace("empty", ""));
    EXPECT_EQ(files.read("large"), large);
    EXPECT_EQ(files.read("large", 3), "xxx");
    EXPECT_TRUE(files.exists("empty"));

    files.remove("large");
    EXPECT_EQ(files.read("large"), std::nullopt);
    // A directory can be opened but is not a file, so it reads as missing.
    EXPECT_EQ(files.read("."), std::nullopt);
}

TEST_F(ServicesTest, TheStoreKeepsWhatWasFlushedAndReportsFailure) {
    KeyValueStore& store = director().getStore();
    store.setString("empty", "");
    // The equals sign and the line break must survive storage without being taken for the file's
    // own structure.
    store.setString("name", "遊樂場 =\n");
    ASSERT_TRUE(store.flush());
    data.blockWrites("store.dat");
    store.setString("name", "lost");
    EXPECT_FALSE(store.flush());

    // A second store reads the file afresh; the first would still answer "lost" from memory. The
    // fallback "?" tells an empty value from an absent one.
    const KeyValueStore reopened(director().getFiles());
    EXPECT_EQ(reopened.getString("name", "?"), "遊樂場 =\n");
    EXPECT_EQ(reopened.getString("empty", "?"), "");
    EXPECT_EQ(reopened.getString("other", "?"), "?");
}

TEST_F(ServicesTest, BrokenImagesAreReportedMissing) {
    Picture{8, 8, std::vector(64, kWhite)}.savePng(assets.getPath() + "/good.png");
    const std::string good = director().getFiles().readAsset("good.png").value_or("");
    // A PNG ends with an IEND chunk of 12 bytes, so cutting 20 also damages the chunk before it.
    assets.write("cut.png", good.substr(0, good.size() - 20));
    assets.write("text.png", "no picture");
    assets.write("empty.png", "");

    TextureCache& textures = director().getTextures();
    EXPECT_NE(textures.getTexture("good.png"), nullptr);
    const std::set<std::string> broken{"cut.png", "text.png", "empty.png", "absent.png"};
    for (const std::string& name : broken) {
        EXPECT_EQ(textures.getTexture(name), nullptr) << name;
    }
    // The good image must not be listed, and each broken one is remembered by name.
    EXPECT_EQ(textures.getMissing(), broken);
}

// A frame is x, y, width and height within the 8 by 8 sheet. "outside" reaches 6 + 3 = 9 and is
// refused, while "good" ends exactly at 1 + 7 = 8. "short" has one number and "bare" has no value
// at all; neither may spoil the frame beside it.
TEST_F(ServicesTest, AFrameListGivesItsSoundFramesOnly) {
    Picture{8, 8, std::vector(64, kWhite)}.savePng(assets.getPath() + "/sheet.png");
    const std::string list = R"(<plist><dict>
        <key>image</key><string>sheet.png</string>
        <key>frames</key><dict>
          <key>short</key><array><integer>1</integer></array>
          <key>outside</key><array>
            <integer>6</integer><integer>0</integer><integer>3</integer><integer>1</integer></array>
          <key>good</key><array>
            <integer>1</integer><integer>2</integer><integer>7</integer><integer>4</integer></array>
          <key>bare</key>
        </dict></dict></plist>)";
    assets.write("list.plist", list);
    assets.write("cut.plist", list.substr(0, list.size() / 2));
    assets.write("other.plist", "<plist/>");

    TextureCache& textures = director().getTextures();
    // Cut off in the middle, without the expected content, and not there: for these the whole list
    // is refused.
    for (const char* name : {"cut.plist", "other.plist", "absent.plist"}) {
        EXPECT_EQ(textures.loadFrameList(name), nullptr) << name;
    }
    ASSERT_NE(textures.loadFrameList("list.plist"), nullptr);
    EXPECT_EQ(textures.getFrame("good").rect, (Rect{1, 2, 7, 4}));
    for (const char* name : {"short", "outside", "bare"}) {
        EXPECT_FALSE(textures.getFrame(name).texture) << name;
    }
}

TEST(MusicTest, TheTrackThatIsPlayingPlaysOnWithOrWithoutALoudspeaker) {
    RecordingMusic loudspeaker;
    for (Music music : {Music(&loudspeaker), Music(nullptr)}) {
        music.play("a");
        music.pause();
        music.resume();
        music.setMusicVolume(0.5f);
        music.setEffectVolume(0.5f);
        music.play("a");
        music.play("b");
        music.stop();
        music.play("b");
    }
    // These come from the first round alone, as the second has no loudspeaker. Playing "a" again
    // while it plays starts nothing, but "b" starts again after the stop.
    EXPECT_EQ(loudspeaker.started, (std::vector<std::string>{"a", "b", "b"}));
}

} // namespace
} // namespace kelvaro
