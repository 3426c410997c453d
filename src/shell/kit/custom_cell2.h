#pragma once

#include "shell/kit/list_row.h"

#include <string>

namespace kelvaro {

class CustomCell2;

class CustomCell2Delegate {
public:
    virtual void confirmButtonCell2Callback(CustomCell2* cell, Counted* userObject) = 0;

protected:
    ~CustomCell2Delegate() = default;
};

/// The catalogue row: a boxed icon, a title, a description, two values and two badges.
class CustomCell2 : public ListRow {
public:
    /// The wide layout gives value B the description's room.
    enum class Layout { Normal, Wide };

    struct Content {
        Ref<Sprite> icon;
        std::string title;
        std::string description;
        std::string valueA;
        /// In the box.
        std::string valueB;
        Counted* object = nullptr;
    };

    static Ref<CustomCell2> create(CustomCell2Delegate* delegate, Layout layout) {
        return makeRef<CustomCell2>(delegate, layout);
    }

    CustomCell2(CustomCell2Delegate* delegate, Layout layout);

    /// Also takes off both badges.
    void setCellContent(const Content& content);
    void setIsNew(bool isNew) { newBadge_->setVisible(isNew); }
    void setIsShowStar(bool isShown) { star_->setVisible(isShown); }

private:
    void confirmButtonCallback() override;

    CustomCell2Delegate* delegate_;
    Node* iconPlace_ = nullptr;
    Label* title_ = nullptr;
    Label* description_ = nullptr;
    Label* valueA_ = nullptr;
    Label* valueB_ = nullptr;
    Sprite* newBadge_ = nullptr;
    Sprite* star_ = nullptr;
};

} // namespace kelvaro
