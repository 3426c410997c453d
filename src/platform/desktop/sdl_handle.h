#pragma once

#include <memory>

namespace kelvaro {

template <auto Destroy>
struct SdlDeleter {
    void operator()(auto* object) const { Destroy(object); }
};

/// Owns an object of SDL's, given the function that destroys it.
template <class T, auto Destroy>
using SdlHandle = std::unique_ptr<T, SdlDeleter<Destroy>>;

} // namespace kelvaro
