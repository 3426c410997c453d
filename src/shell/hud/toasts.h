#pragma once

#include "engine/scene/node.h"

#include <string_view>

namespace kelvaro {

/// Short notices that stack upward from this node, oldest lowest, and vanish by themselves.
class Toasts : public Node {
public:
    void post(std::string_view text);

private:
    void restack();
};

} // namespace kelvaro
