#pragma once

#include "shell/kit/dialog_layer.h"

namespace kelvaro {

/// The result card: the outcome of a development, a finished investment or a reward.
class ResultDialogLayer : public DialogLayer {
public:
    void init();

    void setDialogTitle(const Text& text) { dialogTitle_->setString(text.str()); }
    void setContentTitle(const Text& text) { contentTitle_->setString(text.str()); }
    void setContentSubtitle(const Text& text) { contentSubtitle_->setString(text.str()); }
    void setMessage(const Text& text, float fontSize = 16);

    /// A picture that cannot be loaded leaves the old one in place.
    void setIcon(std::string_view file, const Rect& rect);
    void setBg(std::string_view file, const Rect& rect);
    void setResultTextIcon(std::string_view file, const Rect& rect);

private:
    Sprite* background_ = nullptr;
    Label* dialogTitle_ = nullptr;
    Label* contentTitle_ = nullptr;
    Label* contentSubtitle_ = nullptr;
    Sprite* icon_ = nullptr;
    Label* message_ = nullptr;
    Sprite* resultText_ = nullptr;
};

} // namespace kelvaro
