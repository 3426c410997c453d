/*
 * Carries out the touches and lookups of whole-game tests on a harness that holds the running
 * game. The game starts on first use, so a test can prepare files or launch in another language
 * before that. Lookups go through the visible nodes in drawing order, and taps by text or tag take
 * the last match, which lies on top. A tap without a target throws and lists the texts on screen.
 */
#include "support/game_fixture.h"

#include "engine/widgets/menu_item.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace kelvaro {

void GameFixture::launch(const std::string& language) {
    // emplace() destroys the old game before it builds the new one, so the two never run on the
    // same data directory at once.
    harness_.emplace(Harness::Options{.assetDirectory = KELVARO_ASSET_DIR,
                                      .dataDirectory = dataDirectory.getPath(),
                                      .language = language});
    harness_->runFrames(1);
}

Harness& GameFixture::game() {
    if (!harness_) {
        launch();
    }
    return *harness_;
}

Node& GameFixture::getScene() {
    // Launches if need be, as there is no running scene before that.
    game();
    return *director().getRunningScene();
}

std::string GameFixture::getText(Msg message) {
    game();
    return Language::loadWithNewLine(message);
}

Label* GameFixture::findLabel(std::string_view text) {
    const std::vector<Label*> labels = game().getLabels();
    const auto found = std::find_if(labels.rbegin(), labels.rend(), [text](const Label* label) {
        return label->getString() == text;
    });
    return found != labels.rend() ? *found : nullptr;
}

std::vector<std::string> GameFixture::getTexts() {
    std::vector<std::string> texts;
    for (const Label* label : game().getLabels()) {
        texts.push_back(label->getString());
    }
    return texts;
}

bool GameFixture::isTextShown(std::string_view part) {
    const std::vector<std::string> texts = getTexts();
    // Longer texts match too, and an empty part matches as soon as one label is shown.
    return std::any_of(texts.begin(), texts.end(), [part](const std::string& text) {
        return text.find(part) != std::string::npos;
    });
}

void GameFixture::tapNode(const Node* node) {
    // A node found earlier may have been hidden or have left the scene since, and a tap at its old
    // place would hit something else.
    if (!node || !node->isInRunningScene() || !node->isShown()) {
        throwMissing("such node");
    }
    game().tap(node->getSceneBox().center());
}

void GameFixture::tapText(std::string_view text) {
    const Label* label = findLabel(text);
    if (!label) {
        throwMissing(fmt::format("text \"{}\"", text));
    }
    // The ink's centre, since a label's box may be much larger than its text.
    game().tap(label->toScenePoint(label->getLayout().ink.center()));
}

void GameFixture::tapButton(int tag, Node* owner) {
    std::vector<MenuItem*> items = findVisible<MenuItem>(owner ? *owner : getScene());
    std::erase_if(items, [tag](const MenuItem* item) { return item->getTag() != tag; });
    if (items.empty()) {
        throwMissing(fmt::format("button with the tag {}", tag));
    }
    tapNode(items.back());
}

void GameFixture::screenshot(const std::string& name) {
    if (const char* folder = std::getenv("KELVARO_SHOTS")) {
        std::filesystem::create_directories(folder);
        game().saveScreenshot(fmt::format("{}/{}.png", folder, name));
    }
}

void GameFixture::TearDown() {
    // A test ended by an exception counts as failed, so its script is printed too; one that never
    // launched has none.
    if (HasFailure() && harness_) {
        std::cout << "The script since the last launch:\n" << harness_->getScript();
    }
}

void GameFixture::throwMissing(std::string_view what) {
    throw std::runtime_error(
        fmt::format("No {} is on screen, which shows: {}", what, fmt::join(getTexts(), " | ")));
}

} // namespace kelvaro
