// Ownership of the objects of C libraries.
#pragma once

#include <memory>
#include <type_traits>

namespace tessaral::platform {

template <auto Free>
struct Freeing {
    template <typename T>
    void operator()(T* object) const {
        // FFmpeg's functions take the pointer's address.
        if constexpr (std::is_invocable_v<decltype(Free), T*>) {
            Free(object);
        } else {
            Free(&object);
        }
    }
};

template <typename T, auto Free>
using Handle = std::unique_ptr<T, Freeing<Free>>;

}  // namespace tessaral::platform
