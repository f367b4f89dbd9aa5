// A vector whose growth leaves its new elements as they are: the room of a
// model's arrays that a read fills straight after, not zeroed first.
#pragma once

#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

// std::allocator but for construction without arguments, which
// default-initialises (writes nothing to an int or a float) where
// std::allocator value-initialises (zeroes). Construction with a value
// (assign, push_back, resize with a value) is as std::allocator's.
template <typename T> struct bezzerowania : std::allocator<T> {
    template <typename U> struct rebind {
        using other = bezzerowania<U>;
    };
    bezzerowania() = default;
    template <typename U> bezzerowania(const bezzerowania<U> &) noexcept {}
    template <typename U> void construct(U *p) noexcept(std::is_nothrow_default_constructible<U>::value)
    {
        ::new (static_cast<void *>(p)) U;
    }
    template <typename U, typename... A> void construct(U *p, A &&...a)
    {
        ::new (static_cast<void *>(p)) U(std::forward<A>(a)...);
    }
};

// resize(n) leaves what it adds unset: only for arrays filled whole at once
// (a model's tables as a compact file's read gives them), so that 1.2 MB
// of tables are written once, by the read, and not zeroed before it.
template <typename T> using niezerowany = std::vector<T, bezzerowania<T>>;
