/*
 * Deletes the object, through its virtual destructor, when the last `Ref` lets go.
 */
#include "engine/core/ref.h"

namespace kelvaro {

void Counted::release() const {
    if (--refCount_ == 0) {
        delete this;
    }
}

} // namespace kelvaro
