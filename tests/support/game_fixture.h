#pragma once

#include "data/language.h"
#include "harness/harness.h"
#include "harness/scene_search.h"
#include "support/temporary_directory.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

/// The whole game, played by touch, with a data directory of its own. A helper that finds nothing
/// to act on throws, which ends the test; a failed test prints its script for kelvaro-drive.
class GameFixture : public testing::Test {
protected:
    /// Starts the game, or quits it and starts it again on the same files.
    void launch(const std::string& language = "en");
    /// Launches in English unless the test has launched already.
    Harness& game();
    Node& getScene();

    /// The visible `T` that is drawn last, such as the top dialog; null when there is none.
    template <class T>
    T* findTop() {
        const std::vector<T*> found = findVisible<T>(getScene());
        return found.empty() ? nullptr : found.back();
    }

    /// In the game's current language.
    std::string getText(Msg message);
    /// The topmost label that shows exactly that text; null when there is none.
    Label* findLabel(std::string_view text);
    /// What the labels show, in drawing order.
    std::vector<std::string> getTexts();
    /// Whether any label shows a text that contains this one.
    bool isTextShown(std::string_view part);
    bool isTextShown(Msg message) { return isTextShown(getText(message)); }

    /// These are real touches at the centre of their target: whatever lies over it gets them.
    void tapNode(const Node* node);
    void tapText(std::string_view text);
    void tapText(Msg message) { tapText(getText(message)); }
    /// The topmost visible menu item with that tag, in `owner` or else in the whole scene.
    void tapButton(int tag, Node* owner = nullptr);

    /// Saves `name`.png when the environment variable KELVARO_SHOTS names a folder.
    void screenshot(const std::string& name);

    void TearDown() override;

    TemporaryDirectory dataDirectory;

private:
    [[noreturn]] void throwMissing(std::string_view what);

    std::optional<Harness> harness_;
};

} // namespace kelvaro
