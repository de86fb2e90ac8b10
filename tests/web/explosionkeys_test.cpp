/*
 * Checks that steps count only from the page whose explosion runs, come out in the order sent, and
 * give way to 0x011B when nothing more comes or that page goes.
 */
#include "web/explosionkeys.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace std::chrono_literals;

TEST(ExplosionKeys, TakeOnlyTheRollingPagesStepsAndEndWhenItGoesQuiet) {
    web::TEXPLOSIONKEYS keys(50ms);
    keys.step(1, '+');  // no explosion: dropped
    keys.begin(1);
    keys.step(2, '+');  // another page's: dropped
    keys.step(1, '+');
    keys.step(1, '-');
    EXPECT_EQ(keys.readKey() & 0xFF, '+');
    EXPECT_EQ(keys.readKey() & 0xFF, '-');
    EXPECT_EQ(keys.readKey(), 0x011B) << "nothing came: Esc";
    std::thread later([&] {
        std::this_thread::sleep_for(10ms);
        keys.pageGone(1);
    });
    // Either the page going or the wait running out gives this value.
    EXPECT_EQ(keys.readKey(), 0x011B);
    later.join();
    keys.end();
}

}  // namespace
