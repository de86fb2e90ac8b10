#pragma once
// A set of the commands 0..255, the ones that can be disabled. Commands of 256 and above
// are never in a set's range and always count as enabled.
#include <bitset>
#include <initializer_list>
#include <span>

#include "platform/tv/commands.h"

namespace tv {

class TCommandSet {
public:
    static constexpr int maxDisableable = 256;

    TCommandSet() = default;
    TCommandSet(std::initializer_list<Command> commands);
    explicit TCommandSet(std::span<const Command> commands);
    // A set holding every command 0..255.
    static TCommandSet all();

    // True when cmd is in the set; commands >= 256 are always "in" (always enabled).
    bool has(Command cmd) const;
    void enableCmd(Command cmd);
    void disableCmd(Command cmd);
    void enableCmd(const TCommandSet& other) { bits_ |= other.bits_; }
    void disableCmd(const TCommandSet& other) { bits_ &= ~other.bits_; }
    bool isEmpty() const { return bits_.none(); }

    TCommandSet& operator+=(Command cmd) { enableCmd(cmd); return *this; }
    TCommandSet& operator-=(Command cmd) { disableCmd(cmd); return *this; }
    TCommandSet& operator+=(const TCommandSet& s) { enableCmd(s); return *this; }
    TCommandSet& operator-=(const TCommandSet& s) { disableCmd(s); return *this; }
    friend TCommandSet operator&(TCommandSet a, const TCommandSet& b) { a.bits_ &= b.bits_; return a; }
    friend bool operator==(const TCommandSet&, const TCommandSet&) = default;

private:
    std::bitset<maxDisableable> bits_;
};

}  // namespace tv
