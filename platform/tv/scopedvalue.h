#pragma once
// Gives a variable a value for as long as the guard lives and puts the old value back,
// whichever way the scope is left.
#include <utility>

namespace tv {

template <class T>
class TScopedValue {
public:
    TScopedValue(T& variable, T value) : variable_(variable), old_(std::exchange(variable, value)) {}
    ~TScopedValue() { variable_ = old_; }
    TScopedValue(const TScopedValue&) = delete;
    TScopedValue& operator=(const TScopedValue&) = delete;

private:
    T& variable_;
    T old_;
};

}  // namespace tv
