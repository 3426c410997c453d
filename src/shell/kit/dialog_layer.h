#pragma once

#include "shell/kit/factories.h"
#include "shell/kit/layout.h"

#include <initializer_list>

namespace kelvaro {

class DialogLayerDelegate;

/// The base of every pop-up: a frame in the middle of the window, a blocker of the touches behind
/// it, a content layer and the standard buttons. It never closes itself; its delegate decides.
class DialogLayer : public Layer {
public:
    enum TAG {
        FRAME = 0,
        BUTTON_MENU = 1,
        CONTENT = 2,
        CONFIRM = 3,
        BACK = 4,
        PREVIOUS = 5,
        NEXT = 6,
        TEXT_BUTTON = 7,
        TEXT_BUTTON_LABEL = 8,
    };

    enum class Frame { Full, Small };

    /// Where dialogs stack on a screen. A child with this tag means that a dialog is open.
    static constexpr int kZOrder = 200;
    static constexpr int kTag = 500;

    /// Shows confirm, back and both arrows.
    void init(Frame frame = Frame::Full);
    void update(float dt) override;

    void setDelegate(DialogLayerDelegate* delegate) { delegate_ = delegate; }

    /// Closes the dialog at once. It stays valid until the frame ends.
    void dismissDialog() { removeFromParent(); }

    MenuItem* getButton(TAG tag) const { return buttons_->getChildByTag<MenuItem>(tag); }
    void setTextButtonText(const Text& text) { textButtonLabel_->setString(text.str()); }
    void setTextButtonVisible(bool visible) { getButton(TEXT_BUTTON)->setVisible(visible); }

    /// Whether back leads straight to play, as from a card that a tap in the center opened, and
    /// not to the menu bar.
    virtual bool leadsBackToPlay() const { return false; }

protected:
    void onEnter() override;
    /// Places the frame, the content and the buttons for the window as it is now.
    virtual void changeOrientation();
    /// The press of confirm, back or an arrow; tells the delegate.
    virtual void dismissDialogCallback(TAG tag);

    /// Shows these standard buttons and hides the others.
    void showOnlyButtons(std::initializer_list<TAG> tags);
    Menu& getButtonMenu() const { return *buttons_; }

    /// Its origin is the window's centre.
    Node& getContent() const { return *content_; }
    Label* addTitle(const Text& text);
    Label* addLabel(const LabelPlan& plan) { return kelvaro::addLabel(*content_, plan); }
    Sprite* addSprite(const SpritePlan& plan) { return kelvaro::addSprite(*content_, plan); }
    Label* addBoxedValue(const BoxedValuePlan& plan) {
        return kelvaro::addBoxedValue(*content_, plan);
    }
    Sprite* addFramedPicture(const SpritePlan& plan) {
        return kelvaro::addFramedPicture(*content_, plan);
    }
    void addMascot() { addSprite({.image = "cha_new.png", .at = {-105, -65}}); }
    Menu& addMenu() { return *content_->addChild(Menu::create()); }

    /// Stacks another dialog on the same screen and hides this one behind it.
    void openSubDialog(DialogLayer* dialog, DialogLayerDelegate* delegate);
    /// Closes it and shows this one again.
    void closeSubDialog(DialogLayer* dialog);

    /// Null unless the delegate also implements that interface.
    template <class Interface>
    Interface* getDelegateAs() const {
        return dynamic_cast<Interface*>(delegate_);
    }

private:
    void addStandardButtons();
    void placeParts();

    DialogLayerDelegate* delegate_ = nullptr;
    Sprite* frame_ = nullptr;
    Node* content_ = nullptr;
    Menu* buttons_ = nullptr;
    Label* textButtonLabel_ = nullptr;
    bool isLandscape_ = false;
};

/// A dialog's own delegate interface derives from this one virtually, so that a screen which
/// answers many dialogs is still one `DialogLayerDelegate`.
class DialogLayerDelegate {
public:
    virtual void dialogLayerItemSelectCallback(DialogLayer* dialog, DialogLayer::TAG tag) = 0;

protected:
    ~DialogLayerDelegate() = default;
};

} // namespace kelvaro
