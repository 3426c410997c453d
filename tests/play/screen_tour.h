#pragma once

#include "play/screen_audit.h"
#include "support/play_fixture.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

namespace kelvaro {

struct Variant {
    std::string name;
    std::string language;
    int width = 0;
    int height = 0;

    friend void PrintTo(const Variant& variant, std::ostream* out) { *out << variant.name; }
};

/// The means to go from screen to screen, and to judge each. A fault is reported once.
class ScreenTour : public PlayFixture, public testing::WithParamInterface<Variant> {
protected:
    using enum DialogLayer::TAG;

    void turnWindow() {
        game().resize(GetParam().width, GetParam().height);
        game().runFrames(2);
    }

    /// Judges the top dialog, or else the display, or else the whole screen.
    void see(const std::string& name, Covering covering = Covering::Forbidden) {
        Node* subject = findTop<DialogLayer>();
        if (!subject) {
            subject = Player::findPlayScreen() ? screen().menuLayer : &getScene();
        }
        const std::string stop = fmt::format("{}-{:03}", name, ++stops_[name]);
        std::vector<std::string> faults = auditScreen(*subject, covering);
        const auto showsBack = [](DialogLayer* each) { return each->getButton(BACK)->isVisible(); };
        const std::vector<DialogLayer*> stack = findVisible<DialogLayer>(getScene());
        if (std::any_of(stack.begin(), stack.end(), showsBack) && !showsBack(stack.back())) {
            faults.emplace_back("a covered dialog's back button shows");
        }
        for (const std::string& fault : faults) {
            if (faults_.insert(fault).second) {
                ADD_FAILURE() << stop << ": " << fault;
            }
        }
        for (const Label* label : findVisible<Label>(*subject)) {
            textsSeen_.insert(label->getString());
        }
        screenshot(GetParam().name + "-" + stop);
    }

    /// From the open page of the top dialog to its last.
    void seePages(const std::string& name) {
        for (see(name); findTop<DialogLayer>()->getButton(NEXT)->isVisible(); see(name)) {
            player().press(NEXT);
        }
    }

    /// For the books, whose last page leads to their first.
    void seePages(const std::string& name, std::size_t count) {
        for (std::size_t page = 0; page < count; ++page) {
            if (page > 0) {
                player().press(NEXT);
            }
            see(name);
        }
    }

    /// Reads and confirms the cards that lie on top.
    void seeCards(const std::string& name) {
        ASSERT_TRUE(isCardOnTop()) << name;
        while (isCardOnTop()) {
            see(name);
            player().press(CONFIRM);
            // Or the game would run, and deal cards of its own.
            holdGame();
        }
    }

    void seeToasts() {
        screen().menuLayer->hideMenuBar();
        see("toasts");
        game().wait(3.1);
    }

    bool isCardOnTop() {
        const DialogLayer* top = findTop<DialogLayer>();
        return dynamic_cast<const MessageDialogLayer*>(top) ||
               dynamic_cast<const ResultDialogLayer*>(top);
    }

    void holdGame() {
        if (!screen().hasOpenDialog() && !screen().menuLayer->isShowMenuBar() &&
            !center().getIsBuildMode()) {
            screen().menuLayer->hideMenuCallback();
        }
    }

    void closeDialogs() {
        while (Node* dialog = screen().getChildByTag(DialogLayer::kTag)) {
            dialog->removeFromParent();
        }
        screen().menuLayer->showMenuButton();
        holdGame();
    }

    void open(MenuLayer::TAG item) {
        closeDialogs();
        player().chooseMenuItem(item);
    }

    void open(DialogLayer* dialog) {
        closeDialogs();
        screen().menuLayer->hideMenuBar();
        screen().menuLayer->hideMenuButton();
        screen().addChild(dialog, DialogLayer::kZOrder, DialogLayer::kTag);
    }

    /// The play screen, as the model or a dialog knows it.
    template <class Delegate>
    static Delegate& screenAs() {
        return screen();
    }

    /// Whatever the tour has not come across is a notice, or short enough to pass for one.
    void seeRemainingMessages() {
        for (const MessageDBValue* record : DBHelper::getTable<MessageDBValue>()) {
            const std::string message = getText(static_cast<Msg>(record->id));
            const auto holdsIt = [&](const std::string& text) {
                return text.find(message) != std::string::npos;
            };
            if (message.empty() || std::none_of(textsSeen_.begin(), textsSeen_.end(), holdsIt)) {
                open(CreateLayer<MessageDialogLayer>(Msg::NoticeTitle, message));
                see("notice");
            }
        }
    }

private:
    std::map<std::string, int> stops_;
    std::set<std::string> faults_;
    std::set<std::string> textsSeen_;
};

} // namespace kelvaro
