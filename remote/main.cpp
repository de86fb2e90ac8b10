// REMVORN: the players' remote terminal. Not built yet.
#include <cstdio>

int main() {
    std::puts("REMVORN: the remote terminal is not available in this build yet.");
    return 1;
}
