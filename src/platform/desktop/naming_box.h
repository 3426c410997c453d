#pragma once

#include "engine/scene/gradient_layer.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

#include <optional>
#include <string>
#include <string_view>

namespace kelvaro {

/// The desktop's stand-in for a phone's text-entry dialog. It is drawn over the game and is no part
/// of the running scene, so the host hands it the keys and the taps.
class NamingBox : public Node {
public:
    enum class Answer { Accept, Cancel };

    NamingBox(std::string_view name, bool isChinese);

    const std::string& getName() const { return name_; }
    /// What does not fit in a center's name is dropped.
    void type(std::string_view text);
    void eraseLastCharacter();
    /// Shows, underlined, what an input method is still putting together.
    void compose(std::string_view text);
    /// Meanwhile the keys belong to the input method.
    bool isComposing() const { return !composition_.empty(); }

    std::optional<Answer> findButtonAt(Point inScene) const;
    /// The foot of the caret, in design points.
    Point getCaretPlace() const;
    /// Follows the window's shape and blinks the caret.
    void update(float dt) override;

private:
    Label* addLabel(Node& parent, std::string_view text, float size, Point at);
    Sprite* addButton(std::string_view caption, float x);
    void showText();

    std::string name_;
    std::string composition_;
    float sinceEdit_ = 0;

    GradientLayer* shade_ = nullptr;
    Node* panel_ = nullptr;
    Sprite* accept_ = nullptr;
    Sprite* cancel_ = nullptr;
    Node* line_ = nullptr;
    Label* nameLabel_ = nullptr;
    Label* compositionLabel_ = nullptr;
    Sprite* underline_ = nullptr;
    Sprite* caret_ = nullptr;
};

} // namespace kelvaro
