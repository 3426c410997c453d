#pragma once

#include "shell/kit/list_row.h"

namespace kelvaro {

class CustomCell1;

class CustomCell1Delegate {
public:
    virtual void confirmButtonCell1Callback(CustomCell1* cell, Counted* userObject) = 0;

protected:
    ~CustomCell1Delegate() = default;
};

/// A cell of the job grid: a post's icon, name and level.
class CustomCell1 : public ListRow {
public:
    static Ref<CustomCell1> create(CustomCell1Delegate* delegate) {
        return makeRef<CustomCell1>(delegate);
    }

    explicit CustomCell1(CustomCell1Delegate* delegate);

    void setCellContent(std::string_view iconFile, std::string_view name, std::string_view level,
                        Counted* object);
    void setNameColor(Color color) { name_->setColor(color); }
    /// A disabled cell is grey.
    void setEnabled(bool enabled);

private:
    void confirmButtonCallback() override;

    CustomCell1Delegate* delegate_;
    Sprite* icon_ = nullptr;
    Label* name_ = nullptr;
    Label* level_ = nullptr;
};

} // namespace kelvaro
