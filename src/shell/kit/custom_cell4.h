#pragma once

#include "shell/kit/list_row.h"

namespace kelvaro {

class CustomCell4;

class CustomCell4Delegate {
public:
    virtual void confirmButtonCell4Callback(CustomCell4* cell, Counted* userObject) = 0;

protected:
    ~CustomCell4Delegate() = default;
};

/// A row of the staff lists: a pair of floors, and a button with the name of its manager.
class CustomCell4 : public ListRow {
public:
    static Ref<CustomCell4> create(CustomCell4Delegate* delegate) {
        return makeRef<CustomCell4>(delegate);
    }

    explicit CustomCell4(CustomCell4Delegate* delegate);

    void setCellContent(std::string_view title, std::string_view buttonText, Counted* object);
    void setEnabled(bool enabled) { getButton()->setEnabled(enabled); }
    /// The look of a vacant place.
    void setBtnWhiteBg(bool isWhite);

private:
    void confirmButtonCallback() override;

    CustomCell4Delegate* delegate_;
    Label* title_ = nullptr;
    Label* buttonText_ = nullptr;
};

} // namespace kelvaro
