#pragma once

#include "model/people/staff.h"
#include "shell/kit/paged_dialog_layer.h"

#include <vector>

namespace kelvaro {

class StaffInfoDialogLayerDelegate : public virtual DialogLayerDelegate {
public:
    /// The card's text button, or its confirm button just before that is reported as usual.
    virtual void selectedStaffInfoCallback(DialogLayer* card, Staff* staff) = 0;
};

/// The staff card: one staff member of a list to a page. It comes with the back button alone; its
/// opener shows confirm or the text button, sets the data and the flags, and calls `showData`.
class StaffInfoDialogLayer : public PagedDialogLayer {
public:
    StaffInfoDialogLayer() : PagedDialogLayer(1, Pager::Ends::Stop) {}

    void init();
    /// The level-up card, which shows what each ability has gained.
    void init(const Abilities& increments);

    void setData(std::vector<Ref<Staff>> staffList);
    /// Does all that for one staff member, with no page count.
    void showOnly(Staff* staff);
    bool leadsBackToPlay() const override { return true; }

    bool isShowPageCount = true;
    /// Shows the hiring cost and the description in place of the level and the experience.
    bool isHireMode = false;

private:
    void showPage() override;
    void dismissDialogCallback(TAG tag) override;
    void staffTextButtonSelectedCallback();
    /// Null when the list is empty.
    Staff* getShownStaff() const;

    void addProfile(const Staff& staff);
    void addAbilityRows(const Staff& staff);
    void addApplication(const Staff& staff);

    std::vector<Ref<Staff>> staffList_;
    std::optional<Abilities> increments_;
    Label* title_ = nullptr;
    /// Holds all that differs from one staff member to the next.
    Node* page_ = nullptr;
};

} // namespace kelvaro
