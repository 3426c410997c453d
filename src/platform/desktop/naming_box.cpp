/*
 * Draws a text-entry panel over a darkened backdrop and holds the UTF-8 name being edited. Text
 * comes in through type and compose and goes out through eraseLastCharacter; a change made by
 * these ends in showText, which measures both labels and lays the line out again. The committed
 * name and the unfinished composition stay separate strings, so getName gives only what has been
 * typed for good. update has to run each frame, since it places the panel and blinks the caret.
 */
#include "platform/desktop/naming_box.h"

#include "engine/core/utf8.h"
#include "engine/director.h"
#include "shell/title/naming_bridge.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {
namespace {

struct Captions {
    const char* title;
    const char* hint;
    const char* accept;
    const char* cancel;
};

constexpr Captions kEnglish{"Center Name", "Type a name.\nEnter keeps it, Esc goes back.", "OK",
                            "Cancel"};
constexpr Captions kChinese{"遊樂場名稱", "請輸入店名。\nEnter 確定，Esc 取消。", "確定", "取消"};

constexpr std::uint8_t kShadeOpacity = 200;
constexpr Color kCompositionColor{0x6a, 0x3c, 0xc0};
constexpr float kBlinkSeconds = 1;

// From the middle of the frame, whose picture has a white strip for the text.
constexpr Point kPanelOffset{0, 24};
constexpr Point kTitlePlace{0, 54};
constexpr Point kHintPlace{0, 9};
constexpr float kLineY = -36;
constexpr float kLineWidth = 190;
constexpr float kLineHeight = 16;
constexpr Point kButtonPlace{56, -98};

} // namespace

NamingBox::NamingBox(std::string_view name, bool isChinese) : name_(name) {
    const Captions& captions = isChinese ? kChinese : kEnglish;
    shade_ = addChild(GradientLayer::create(kInk, kInk));
    shade_->setOpacity(kShadeOpacity);

    panel_ = addChild(Node::create());
    panel_->addChild(Sprite::create("pop_up_S.png"));
    addLabel(*panel_, captions.title, 18, kTitlePlace)->setColor(kWhite);
    addLabel(*panel_, captions.hint, 13, kHintPlace);
    accept_ = addButton(captions.accept, -kButtonPlace.x);
    cancel_ = addButton(captions.cancel, kButtonPlace.x);

    line_ = panel_->addChild(Node::create());
    nameLabel_ = addLabel(*line_, "", kLineHeight, {});
    compositionLabel_ = addLabel(*line_, "", kLineHeight, {});
    compositionLabel_->setColor(kCompositionColor);
    underline_ = line_->addChild(Sprite::create());
    caret_ = line_->addChild(Sprite::create());
    caret_->setTextureRect({0, 0, 1, kLineHeight});
    // Runs once the four parts exist, because showText places each of them by its left edge and
    // lets it grow to the right.
    for (Node* part : line_->getChildren()) {
        part->setAnchor(anchor::kLeft);
    }
    showText();
}

void NamingBox::type(std::string_view text) {
    // The min keeps the unsigned subtraction from wrapping when the constructor was given a name
    // already over the limit; the room left is then 0 and nothing is added.
    name_ += cutUtf8(text, kMaxCenterNameBytes - std::min(name_.size(), kMaxCenterNameBytes));
    // Committed text takes the place of the composition, and this call also redraws the line.
    compose("");
}

void NamingBox::eraseLastCharacter() {
    if (!name_.empty()) {
        // Allowing one byte less makes the cut drop the whole last character: "A店" is 4 bytes, a
        // limit of 3 falls inside 店, and 1 byte stays.
        name_.resize(cutUtf8(name_, name_.size() - 1).size());
        showText();
    }
}

void NamingBox::compose(std::string_view text) {
    composition_ = text;
    showText();
}

std::optional<NamingBox::Answer> NamingBox::findButtonAt(Point inScene) const {
    if (accept_->containsScenePoint(inScene)) {
        return Answer::Accept;
    }
    if (cancel_->containsScenePoint(inScene)) {
        return Answer::Cancel;
    }
    return std::nullopt;
}

Point NamingBox::getCaretPlace() const {
    return caret_->toScenePoint({});
}

void NamingBox::update(float dt) {
    const Size window = director().getWindowSize();
    shade_->setContentSize(window);
    panel_->setPosition(window.center() + kPanelOffset);
    sinceEdit_ += dt;
    // Shown for the first half of each second: 1.3 s after an edit leaves 0.3 and shows the caret,
    // 1.7 s leaves 0.7 and hides it.
    caret_->setVisible(std::fmod(sinceEdit_, kBlinkSeconds) < kBlinkSeconds / 2);
}

Label* NamingBox::addLabel(Node& parent, std::string_view text, float size, Point at) {
    Label* label = parent.addChild(Label::create(text, {.size = size}));
    label->setColor(kBlack);
    label->setPosition(at);
    return label;
}

Sprite* NamingBox::addButton(std::string_view caption, float x) {
    Sprite* button = panel_->addChild(Sprite::create("save_menu_off.png"));
    button->setPosition({x, kButtonPlace.y});
    addLabel(*button, caption, 16, button->getContentSize().center());
    return button;
}

void NamingBox::showText() {
    nameLabel_->setString(name_);
    compositionLabel_->setString(composition_);
    const float nameWidth = nameLabel_->getContentSize().width;
    const float compositionWidth = compositionLabel_->getContentSize().width;
    const float width = nameWidth + compositionWidth;
    compositionLabel_->setPosition({nameWidth, 0});
    underline_->setTextureRect({0, 0, compositionWidth, 1});
    underline_->setPosition({nameWidth, -kLineHeight / 2 - 1});
    caret_->setPosition({width + 1, 0});

    // Shrinks a line wider than 190 and never enlarges a shorter one: width 380 gives 0.5, width
    // 100 gives 1. The max also keeps an empty line from dividing by zero.
    const float scale = kLineWidth / std::max(width, kLineWidth);
    line_->setScale(scale);
    // The parts run rightward from the line's origin, so stepping back half the scaled width
    // centers them: 380 at 0.5 starts at -95.
    line_->setPosition({-width * scale / 2, kLineY});
    // Restarts the blink, so the caret is visible right after an edit.
    sinceEdit_ = 0;
}

} // namespace kelvaro
