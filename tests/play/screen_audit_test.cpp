/*
 * Builds a small card of a dialog picture, two boxes and some labels, and spoils it in one way per
 * case to see that the audit names that fault. An unspoilt card must yield none at all.
 */
#include "play/screen_audit.h"

#include "shell/kit/layout.h"
#include "support/game_fixture.h"

namespace kelvaro {
namespace {

using ScreenAuditTest = GameFixture;

TEST_F(ScreenAuditTest, FindsEachKindOfFault) {
    // The defaults are harmless, a readable label with a coin well below it, so a case states only
    // what it changes.
    struct Case {
        std::string fault;
        LabelPlan label{.text = "Fine", .at = {0, -40}};
        SpritePlan picture{.image = "coin.png", .at = {0, -80}};
    };
    const Case cases[] = {
        {""},
        {"is blank", {.text = " "}},
        {"lacks a glyph", {.text = "\U0001F9FF"}},
        {"is too small", {.text = "Far too many words", .maxWidth = 60}},
        {"prints over \"Boxed\"", {.text = "Late", .at = {0, 50}}},
        {"leaves its frame box_3921.png", {.text = "Overflow", .size = 12, .at = {80, 0}}},
        {"leaves its frame pop_up.png", {.text = "Far too many words", .at = {100, -40}}},
        {"leaves the window", {.text = "Gone", .at = {0, 240}}},
        {"runs onto box_3921.png", {.text = "Neighbour", .at = {30, 0}}},
        {"is lost against pop_up.png", {.text = "Title", .color = kWhite, .at = {0, -40}}},
        {"is lost against pop_up.png", {.text = "On the border", .at = {-85, -40}}},
        {.fault = "is covered by coin.png", .picture = {.image = "coin.png", .at = {0, -40}}},
        {.fault = "outside coin.png", .picture = {.image = "coin.png", .rect = Rect{8, 0, 16, 16}}},
        {.fault = "nowhere.png is missing", .picture = {.image = "nowhere.png"}},
    };
    for (const auto& [fault, label, picture] : cases) {
        // Cards of earlier cases stay in the scene at the same place. They do not disturb the
        // result, since only the new card is audited.
        Node& card = *getScene().addChild(Node::create());
        card.setPosition({160, 240});
        addSprite(card, {.image = "pop_up.png"});
        addSprite(card, {.image = "box_15621.png", .at = {0, 50}});
        addSprite(card, {.image = "box_3921.png", .at = {80, 0}});
        addLabel(card, {.text = "Boxed", .at = {0, 50}});
        addLabel(card, label);
        // Added last and so drawn over the label, which is how the coin moved to the label's own
        // place comes to cover it.
        addSprite(card, picture);
        if (fault.empty()) {
            EXPECT_THAT(auditScreen(card), testing::IsEmpty());
        } else {
            // One flaw may bring others with it, so the expected fault need only be among those
            // found.
            EXPECT_THAT(auditScreen(card), testing::Contains(testing::HasSubstr(fault)));
        }
    }
}

} // namespace
} // namespace kelvaro
