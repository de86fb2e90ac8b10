// VORN2_0B: the combat tracker.
#include <cstdio>

int main() {
    std::puts("VORN2_0B: starting");
    return 0;
}
