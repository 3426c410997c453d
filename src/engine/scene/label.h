#pragma once

#include "engine/scene/node.h"
#include "engine/text/text_layout.h"

#include <string>
#include <string_view>

namespace kelvaro {

/// A text, white until tinted and anchored at its centre.
class Label : public Node {
public:
    static Ref<Label> create(std::string_view text, const TextStyle& style) {
        return makeRef<Label>(text, style);
    }

    Label(std::string_view text, const TextStyle& style);

    const std::string& getString() const { return text_; }
    /// Setting the same text again costs nothing.
    virtual void setString(std::string_view text);
    void setFontSize(float size);

    const TextLayout& getLayout() const { return layout_; }

protected:
    void draw(Painter& painter, const Transform& toScene) const override;

private:
    void layOut();

    std::string text_;
    TextStyle style_;
    TextLayout layout_;
};

} // namespace kelvaro
