/*
 * Ties a descriptor to a single owner, with -1 for none; a move leaves -1 behind, so no number is
 * closed twice.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace qv {

/// An open file descriptor, closed with its owner.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    ~Descriptor() { Close(); }

    // `other` leaves with the descriptor held before and closes it.
    Descriptor& operator=(Descriptor other) noexcept
    {
        std::swap(number_, other.number_);
        return *this;
    }

    bool IsOpen() const { return number_ >= 0; }
    int Number() const { return number_; }

    void Close()
    {
        if (IsOpen())
            ::close(std::exchange(number_, -1));
    }

private:
    int number_ = -1;
};

} // namespace qv
