#pragma once
// Test doubles for the dice seam and the explosion keyboard: fixed sequences.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dice/explosion.h"
#include "dice/random.h"

namespace dice::test {

// Hands out the scripted dice in order; drawing past the end fails the test.
class ScriptedDice final : public DiceSource {
public:
    explicit ScriptedDice(std::vector<int> dice) : script(std::move(dice)) {}
    int die() override {
        if (next >= script.size()) {
            ADD_FAILURE() << "more dice drawn than the " << script.size() << " scripted";
            return 1;
        }
        return script[next++];
    }
    std::size_t drawn() const { return next; }

private:
    std::vector<int> script;
    std::size_t next = 0;
};

// Hands out the characters of keys as key codes, then Esc for ever.
class ScriptedKeys final : public KeyReader {
public:
    explicit ScriptedKeys(std::string keys = "") : script(std::move(keys)) {}
    std::uint16_t readKey() override {
        ++reads;
        if (next >= script.size()) return 0x011B;
        return static_cast<std::uint8_t>(script[next++]);
    }
    std::size_t reads = 0;

private:
    std::string script;
    std::size_t next = 0;
};

}  // namespace dice::test
