// MIGRATOR: converts obsolete character files. Not built yet.
#include <cstdio>

int main() {
    std::puts("MIGRATOR: the character file converter is not available in this build yet.");
    return 1;
}
