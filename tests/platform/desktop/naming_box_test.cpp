/*
 * Checks how the box for typing a name changes its text: by whole characters, within a length
 * limit, and with unfinished input shown but not yet part of the name.
 */
#include "platform/desktop/naming_box.h"

#include "engine/director.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

class NamingBoxTest : public testing::Test {
protected:
    // Declared before the director, so the directory exists when its path is taken and is removed
    // last.
    TemporaryDirectory directory_;
    Director director_{{KELVARO_ASSET_DIR, directory_.getPath()}};
};

TEST_F(NamingBoxTest, EditsWholeCharactersWithinTheLengthOfAName) {
    const std::string start(46, 'x');
    const auto box = makeRef<NamingBox>(start, true);
    // Each of these characters takes three bytes in UTF-8. The first makes 46 + 3 = 49 bytes and
    // fits; the second would make 52 and is dropped whole.
    box->type("樂園");
    EXPECT_EQ(box->getName(), start + "樂");
    box->eraseLastCharacter();
    EXPECT_EQ(box->getName(), start);
}

TEST_F(NamingBoxTest, ShowsACompositionButKeepsOnlyWhatIsCommitted) {
    const auto box = makeRef<NamingBox>("Kip", true);
    const float caret = box->getCaretPlace().x;
    box->compose("ㄌㄜ");
    EXPECT_TRUE(box->isComposing());
    EXPECT_GT(box->getCaretPlace().x, caret);
    EXPECT_EQ(box->getName(), "Kip");

    box->type("樂");
    EXPECT_FALSE(box->isComposing());
    EXPECT_EQ(box->getName(), "Kip樂");
}

} // namespace
} // namespace kelvaro
