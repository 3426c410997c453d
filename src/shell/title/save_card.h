#pragma once

#include "data/save_records.h"
#include "engine/scene/label.h"
#include "engine/widgets/menu_item.h"

#include <optional>

namespace kelvaro {

/// One save of a slot as a button: the center's name, its money and its date.
class SaveCard : public MenuItem {
public:
    SaveCard(bool isAutomatic, Callback action);

    /// Without a header the card reads as empty.
    void show(const std::optional<SaveHeader>& header);
    bool isEmpty() const { return !header_; }
    /// By the game's calendar. An empty card is earlier than any save.
    bool isLaterThan(const SaveCard& other) const;

private:
    std::optional<SaveHeader> header_;
    Label* name_ = nullptr;
    Node* infoBar_ = nullptr;
    Label* money_ = nullptr;
    Label* date_ = nullptr;
};

} // namespace kelvaro
