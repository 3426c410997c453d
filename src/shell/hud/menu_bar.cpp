/*
 * Runs the whole menu from one table, whose rows give each item its caption, parent and heights.
 * The constructor makes a button for each row, all in a single menu, and items that do not apply
 * are hidden rather than removed. A press on an item with children opens its sub-menu; a press on
 * another item is reported to the owner. The flags, the orientation and the open sub-menu reach
 * the screen through layOut, which therefore has to run after a change to one of them.
 */
#include "shell/hud/menu_bar.h"

#include "data/language.h"
#include "engine/director.h"
#include "engine/scene/sprite.h"
#include "shell/kit/cursor_arrow.h"

#include <algorithm>

namespace kelvaro {
namespace {

using enum MenuLayer::TAG;

/// An item's top edge in one orientation. The column closes up over items not yet on offer.
struct Heights {
    float withDevelop = 0;
    float withoutDevelop = 0;
    // Added while the investment item is not on offer. In portrait with neither optional item,
    // Info stands at 293 + 35 = 328, the place Invest would have had.
    float riseWithoutInvest = 0;
};

struct Entry {
    MenuLayer::TAG tag;
    /// The main item that opens it; nothing for a main item.
    std::optional<MenuLayer::TAG> parent;
    Msg caption;
    Heights portrait;
    Heights landscape;
};

// The order of rows counts: the first row that names a parent is where the arrow lands when that
// sub-menu opens, and later rows win where items overlap under the finger.
constexpr Entry kEntries[] = {
    {Build, {}, Msg::Build, {398, 398, 0}, {288, 288, 0}},
    {Develop, {}, Msg::Develop, {363, 363, 0}, {255, 255, 0}},
    {Manage, {}, Msg::Manage, {328, 363, 0}, {222, 255, 0}},
    {Invest, {}, Msg::Invest, {293, 328, 0}, {189, 222, 0}},
    {Info, {}, Msg::Info, {258, 293, 35}, {155, 188, 33}},
    {System, {}, Msg::System, {223, 258, 35}, {123, 156, 33}},

    {HireStaff, Manage, Msg::HireMenu, {328, 363, 0}, {222, 255, 0}},
    {ChangeJobs, Manage, Msg::ChangeJobsMenu, {294, 329, 0}, {189, 222, 0}},
    {UpgradeCenter, Manage, Msg::UpgradeCenter, {259, 294, 0}, {156, 189, 0}},

    {ComboBook, Info, Msg::Combos, {258, 293, 35}, {222, 222, 33}},
    {ClientList, Info, Msg::VisitorsMenu, {223, 258, 35}, {189, 189, 33}},
    {MachineList, Info, Msg::Machine, {188, 223, 35}, {156, 156, 33}},
    {CenterSummary, Info, Msg::CenterInfo, {153, 188, 35}, {123, 123, 33}},
    {YearlyChart, Info, Msg::ProfitChart, {118, 153, 35}, {90, 90, 33}},
    {RecipeBook, Info, Msg::RecipesMenu, {83, 118, 35}, {57, 57, 33}},

    {Save, System, Msg::SaveMenu, {223, 258, 35}, {189, 189, 0}},
    {Settings, System, Msg::Settings, {188, 223, 35}, {156, 156, 0}},
    {Help, System, Msg::Help, {153, 188, 35}, {123, 123, 0}},
    {HighScores, System, Msg::HighScoreMenu, {118, 153, 35}, {90, 90, 0}},
    {BackToTitle, System, Msg::BackToTitle, {83, 118, 35}, {57, 57, 0}},
};

/// In the order of `MenuLayer::Badge`.
constexpr std::array<MenuLayer::TAG, MenuLayer::BadgeCount> kBadgedItems{
    Build, Develop, Manage, HireStaff, ChangeJobs, UpgradeCenter, Invest, Info, System};

constexpr HudButton::Look kItemLook{.image = "menu_btn_off.png",
                                    .pressedImage = "menu_btn_on.png",
                                    .captionAt = {61.5f, 19.5f},
                                    .captionWidth = 112};
constexpr float kMainColumn = 0.5f;
constexpr float kSubColumn = 123;
constexpr Point kBadgeAt{108, 19.5f};
constexpr Point kCursorFromItem{125, -12};

} // namespace

MenuBar::MenuBar(const MenuLayer& hud, std::function<void(TAG)> report)
    : hud_(hud), report_(std::move(report)) {
    for (const Entry& entry : kEntries) {
        // The tag is copied into the action, because `entry` ends with each turn of the loop.
        const auto action = [this, tag = entry.tag](MenuItem&) { press(tag); };
        mainMenu_->addChild(makeRef<HudButton>(kItemLook, action), 0, entry.tag)
            ->setAnchor(anchor::kTopLeft);
    }
    for (std::size_t i = 0; i < badgeSprites_.size(); ++i) {
        // The badge is a child of its item, so it moves and hides with it. The items must exist
        // already, hence the separate loop.
        badgeSprites_[i] = getItem(kBadgedItems[i]).addChild(Sprite::create("new.png"));
        badgeSprites_[i]->setPosition(kBadgeAt);
    }
    cursorArrow_ = addChild(createCursorArrow(), 1);
    close();
}

void MenuBar::open() {
    // A second call on an open bar must not add the menu again, but still refreshes captions,
    // badges and arrow.
    if (!isOpen()) {
        addChild(mainMenu_);
    }
    // Captions are made empty and loaded at each opening, which also picks up a language changed
    // in the meantime.
    for (const Entry& entry : kEntries) {
        getItem(entry.tag).setCaption(Language::load(entry.caption));
    }
    showBadges();
    cursorArrow_->setVisible(true);
    // The arrow starts at Build even when a sub-menu left open comes back with the bar.
    pointAt(Build);
}

void MenuBar::close() {
    mainMenu_->removeFromParent();
    cursorArrow_->setVisible(false);
}

void MenuBar::closeSubMenu() {
    if (subMenu_) {
        // The arrow goes back to the main item. The tag has to be saved before the reset, and
        // layOut then moves the arrow there.
        cursorTag_ = *subMenu_;
        subMenu_.reset();
        layOut();
    }
}

void MenuBar::layOut() {
    for (const Entry& entry : kEntries) {
        const Heights& heights = director().isLandscape() ? entry.landscape : entry.portrait;
        const float y = (hud_.showDevelopItem ? heights.withDevelop : heights.withoutDevelop) +
                        (hud_.showInvestItem ? 0 : heights.riseWithoutInvest);
        HudButton& item = getItem(entry.tag);
        item.setPosition({entry.parent ? kSubColumn : kMainColumn, y});
        // Main items stay visible beside an open sub-menu; a sub-item needs its own parent to be
        // the open one.
        item.setVisible(isOffered(entry.tag) && (!entry.parent || entry.parent == subMenu_));
    }
    // The item under the arrow may just have moved, so the arrow is placed again.
    pointAt(cursorTag_);
}

void MenuBar::showBadges() {
    for (std::size_t i = 0; i < badgeSprites_.size(); ++i) {
        badgeSprites_[i]->setVisible(hud_.newBadges[i]);
    }
}

void MenuBar::updateCursorPosition(Point inScene) {
    if (!isOpen()) {
        return;
    }
    // Neighbours overlap a little; as in the menu, the one drawn last wins.
    for (const Entry& entry : kEntries) {
        const HudButton& item = getItem(entry.tag);
        // The sub-menus share one column, so hidden items lie under the visible ones and have to
        // be skipped.
        if (item.isVisible() && item.containsScenePoint(inScene)) {
            pointAt(entry.tag);
        }
    }
}

bool MenuBar::isOffered(TAG tag) const {
    switch (tag) {
    case Develop:
        return hud_.showDevelopItem;
    case Invest:
        return hud_.showInvestItem;
    case UpgradeCenter:
        return hud_.showUpgradeItem;
    default:
        return true;
    }
}

void MenuBar::press(TAG tag) {
    // An item has a sub-menu if some row names it as parent. Rows of main items have an empty
    // parent, which equals no tag.
    const auto* firstChild = std::find_if(std::begin(kEntries), std::end(kEntries),
                                          [tag](const Entry& each) { return each.parent == tag; });
    if (firstChild == std::end(kEntries)) {
        // The owner is told first, while the sub-menu is still open. Closing it afterwards also
        // covers a main item such as Build pressed beside an open sub-menu.
        report_(tag);
        closeSubMenu();
        return;
    }
    // This replaces a sub-menu that was open before, since only one tag is kept.
    subMenu_ = tag;
    cursorTag_ = firstChild->tag;
    layOut();
}

void MenuBar::pointAt(TAG tag) {
    cursorTag_ = tag;
    cursorArrow_->setPosition(getItemPosition(tag) + kCursorFromItem);
}

} // namespace kelvaro
