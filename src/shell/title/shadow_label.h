#pragma once

#include "engine/scene/label.h"

namespace kelvaro {

/// A white text over its own blue shadow. The label itself is the shadow.
class ShadowLabel : public Label {
public:
    static Ref<ShadowLabel> create(std::string_view text, const TextStyle& style) {
        return makeRef<ShadowLabel>(text, style);
    }

    ShadowLabel(std::string_view text, const TextStyle& style);

    void setString(std::string_view text) override;

private:
    Label* front_ = nullptr;
};

} // namespace kelvaro
