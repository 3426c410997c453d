/*
 * Shows staff members one to a page. `init` builds the frames that stay, `setData` stores the list
 * and sizes the pager, and `showPage` empties `page_` and rebuilds it for the current member: the
 * profile, then either the hiring details or the level and ability rows. `init` must come first,
 * since it makes the title and the page node, and the flags must be set before the data is shown.
 * The text button and confirm both report the shown member to the delegate.
 */
#include "dialogs/people/staff_info_dialog_layer.h"

#include "data/progression.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace kelvaro {
namespace {

// The fixed frames in `init` and the values in `showPage` share these places, which keeps the two
// lined up.
constexpr Point kPortraitPlace = artwork(142.5f, 115.5f);
constexpr Point kExperiencePlace = artwork(219, 117.5f);
constexpr Point kSalaryPlace = artwork(323.5f, 117.5f);
constexpr Point kPostPlace = artwork(262, 149.5f);
constexpr float kCaptionX = 126.5f;

// In the order of `getAbilities`, as the rows pair a name with a value by index.
constexpr std::array kAbilityNames{Msg::Develop, Msg::Creative, Msg::Effective, Msg::Service};

std::array<int, 4> getAbilities(const Staff& staff) {
    return {staff.getDevelop(), staff.getCreative(), staff.getEffective(), staff.getService()};
}

// A need of 0 or less shows dashes. Otherwise the experience is capped at the need: 130 of 100
// reads "Exp: 100/100".
std::string describeExperience(const Staff& staff) {
    const int need = staff.getExpNeeded();
    return need > 0 ? fmt::format("Exp: {}/{}", std::min(staff.repairExp, need), need)
                    : "Exp: --/--";
}

void addCaption(Node& parent, Msg text, Point at, float maxWidth) {
    addLabel(parent, {.text = text, .at = at, .anchor = anchor::kLeft, .maxWidth = maxWidth});
}

void addValue(Node& parent, const Text& text, Point at, float maxWidth) {
    addLabel(parent, {.text = text, .color = kValueBlue, .at = at, .maxWidth = maxWidth});
}

} // namespace

void StaffInfoDialogLayer::init() {
    DialogLayer::init();
    showOnlyButtons({BACK});
    // Wired while the button is still hidden, so an opener has only to show it.
    getButton(TEXT_BUTTON)->setAction([this](MenuItem&) { staffTextButtonSelectedCallback(); });

    title_ = addTitle(Msg::StaffCard);
    addSprite({.image = "menu.png", .rect = kPictureFrameRect, .at = kPortraitPlace});
    addSprite({.image = "exp_box.png", .at = kExperiencePlace});
    addSprite({.image = "box2.png", .at = kSalaryPlace});
    addSprite({.image = "job_box.png", .at = kPostPlace});
    addLabel({.text = Msg::Salary, .at = artwork(324, 99), .maxWidth = 70});
    addCaption(getContent(), Msg::Post, artwork(kCaptionX, 149.5f), 38);
    // A node of its own lets `showPage` clear the values and leave the frames in place.
    page_ = getContent().addChild(Node::create());
}

// Having increments at all selects the level-up title, even if the gains are 0. They are read when
// a page is built, so this must run before the data is shown.
void StaffInfoDialogLayer::init(const Abilities& increments) {
    init();
    increments_ = increments;
}

void StaffInfoDialogLayer::setData(std::vector<Ref<Staff>> staffList) {
    staffList_ = std::move(staffList);
    // Counts the member, as the parameter has been moved from. List and count must change
    // together, because `getShownStaff` indexes the one with the pager's page.
    pager_.setCount(static_cast<int>(staffList_.size()));
}

// Shows the card at once, so `isHireMode` has to be set before this call.
void StaffInfoDialogLayer::showOnly(Staff* staff) {
    setData({staff});
    isShowPageCount = false;
    showData();
}

Staff* StaffInfoDialogLayer::getShownStaff() const {
    // With one member to a page, the page number is the index into the list.
    return staffList_.empty() ? nullptr : staffList_[pager_.getPage()].get();
}

void StaffInfoDialogLayer::showPage() {
    page_->removeAllChildren();
    const Staff* staff = getShownStaff();
    if (!staff) {
        return;
    }
    // The page count takes precedence: a level-up card gets its own title only with
    // `isShowPageCount` off, as `showOnly` leaves it.
    title_->setString(isShowPageCount
                          ? withPageCount(Msg::StaffCard)
                          : Language::load(increments_ ? Msg::StaffLevelUpTitle : Msg::StaffCard));
    addProfile(*staff);
    if (isHireMode) {
        addApplication(*staff);
    } else {
        addAbilityRows(*staff);
    }
}

void StaffInfoDialogLayer::addProfile(const Staff& staff) {
    Node& page = *page_;
    kelvaro::addSprite(page, {.image = staff.sheet, .rect = kPortraitRect, .at = kPortraitPlace});
    if (Progression::getInstance()->checkStaffIsNew(staff.id)) {
        // The badge stands 14 points right of and above the portrait's middle.
        kelvaro::addSprite(page, {.image = "new.png", .at = kPortraitPlace + Point{14, 14}});
    }
    kelvaro::addLabel(page, {.text = staff.getName(), .at = artwork(218, 99), .maxWidth = 106});
    addValue(page, Utils::getFormatMoneyStr(staff.getSalary()), kSalaryPlace, 67);
    addValue(page, Language::nameOf(*staff.getPost()), kPostPlace, 186);
}

void StaffInfoDialogLayer::addAbilityRows(const Staff& staff) {
    Node& page = *page_;
    kelvaro::addLabel(page, {.text = fmt::format("LV.{}", staff.getCurrentLv()),
                             .size = 14,
                             .color = kValueBlue,
                             .at = kPortraitPlace + Point{0, 23}});
    addValue(page, describeExperience(staff), kExperiencePlace, 102);

    constexpr std::array kRowYs{178.0f, 205.5f, 233.5f, 261.5f};
    const std::array abilities = getAbilities(staff);
    // Without increments a default `Abilities` stands in, so the loop needs no second form.
    // `toArray` must keep the order of `kAbilityNames`.
    const std::array gains = increments_.value_or(Abilities{}).toArray();
    for (std::size_t i = 0; i < abilities.size(); ++i) {
        const Point box = artwork(280, kRowYs[i]);
        addCaption(page, kAbilityNames[i], artwork(kCaptionX, kRowYs[i]), 73);
        kelvaro::addSprite(page, {.image = "ability_box.png", .at = box});
        addValue(page, std::to_string(abilities[i]), box, 60);
        // A gain of 2 adds "+2" beside the value; 0 or less adds nothing.
        if (gains[i] > 0) {
            addValue(page, fmt::format("+{}", gains[i]), box + Point{50, 0}, 40);
        }
    }
}

void StaffInfoDialogLayer::addApplication(const Staff& staff) {
    Node& page = *page_;
    const std::string cost = Utils::getFormatMoneyStr(staff.hireCost, true);
    // Takes the place where the other form of the card shows the experience.
    addValue(page, fmt::format("{}: {}", Language::load(Msg::HiringCost), cost), kExperiencePlace,
             102);

    const std::array abilities = getAbilities(staff);
    for (std::size_t i = 0; i < abilities.size(); ++i) {
        // Fills two columns from top to bottom: 0 and 1 go left at 178 and 206, 2 and 3 go right
        // at the same heights. Service, index 3, thus has its box at (339, 206).
        const bool isLeft = i < 2;
        const float y = i % 2 == 0 ? 178 : 206;
        const Point box = artwork(isLeft ? 213 : 339, y);
        addCaption(page, kAbilityNames[i], artwork(isLeft ? kCaptionX : 250, y), 65);
        kelvaro::addBoxedValue(
            page, {.box = "box_3921.png", .text = std::to_string(abilities[i]), .at = box});
    }
    // The description comes from the database record with the same id; without a record its space
    // stays empty.
    if (const auto* record = DBHelper::findDBData<StaffDBValue>(staff.id)) {
        kelvaro::addLabel(
            page, {.text = Language::pick(record->englishDescription, record->chineseDescription),
                   .at = artwork(244, 249),
                   .box = {236, 38},
                   .verticalAlign = VerticalAlign::Center});
    }
}

void StaffInfoDialogLayer::dismissDialogCallback(TAG tag) {
    // The member is reported first, while the card has yet to handle its dismissal.
    if (tag == CONFIRM) {
        staffTextButtonSelectedCallback();
    }
    PagedDialogLayer::dismissDialogCallback(tag);
}

void StaffInfoDialogLayer::staffTextButtonSelectedCallback() {
    auto* delegate = getDelegateAs<StaffInfoDialogLayerDelegate>();
    // An empty list or the lack of a fitting delegate makes this do nothing. The delegate gets a
    // plain pointer and must take a `Ref` to keep the member.
    if (Staff* staff = getShownStaff(); delegate && staff) {
        delegate->selectedStaffInfoCallback(this, staff);
    }
}

} // namespace kelvaro
