/*
 * Measures the sounds instead of listening to them: each one is rendered to a file, and the
 * samples give its length and its mean frequency over chosen windows. The expected pitches are
 * taken at the middle of a window, with some tolerance for the steps of a sweep.
 */
#include "charfiles/beep.h"
#include "charfiles/stepsounds.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/speaker/wav_sink.h"
#include "support/scratch_dir.h"
#include "support/wav_probe.h"

namespace {

// Plays `sound` into a 44.1 kHz WAV file and reads it back.
testing_support::WavData render(const std::function<void(speaker::Speaker&)>& sound) {
    testing_support::ScratchDir dir;
    {
        // The inner block ends the speaker's life before the file is read back, so that no sample
        // is still to be written.
        speaker::Speaker spk(speaker::WavSink::create(dir.file("out.wav"), 44100));
        sound(spk);
    }
    return testing_support::readWav(dir.file("out.wav"));
}

TEST(Beep, RisingSweepIs121MsFrom440To560) {
    auto wav = render([](speaker::Speaker& s) { charfiles::TONE(s, '+'); });
    EXPECT_NEAR(wav.ms(wav.samples.size()), 121, 0.05);
    // Over 15 ms windows the sweep moves 15 Hz, so the mean frequency is the midpoint.
    EXPECT_NEAR(wav.frequency(0, 15), 447, 6);
    // The middle of this window is 67.5 ms; rising 1 Hz each ms from 440, the sweep is then at
    // about 507.
    EXPECT_NEAR(wav.frequency(60, 75), 507, 6);
    EXPECT_NEAR(wav.frequency(106, 121), 553, 6);
}

TEST(Beep, FallingSweepIs111MsFrom550To440) {
    // A character other than '+' gives the falling sweep, here even one that is no sign at all.
    for (char c : {'-', 'x', '\0'}) {
        auto wav = render([c](speaker::Speaker& s) { charfiles::TONE(s, c); });
        EXPECT_NEAR(wav.ms(wav.samples.size()), 111, 0.05) << int(c);
        EXPECT_NEAR(wav.frequency(0, 15), 543, 6);
        EXPECT_NEAR(wav.frequency(96, 111), 447, 6);
    }
}

TEST(Beep, PostTwelveIsFiveBeepsOf4000HzWithoutPause) {
    auto wav = render([](speaker::Speaker& s) { charfiles::POSTTWELVE(s); });
    EXPECT_NEAR(wav.ms(wav.samples.size()), 250, 0.05);
    // Five beeps of 50 ms fill the whole 250 ms, which leaves no time for a gap.
    for (int beep = 0; beep < 5; ++beep)
        EXPECT_NEAR(wav.frequency(beep * 50, beep * 50 + 50), 4000, 40) << beep;
}

TEST(Beep, AlarmToneIs320HzFor100Ms) {
    auto wav = render([](speaker::Speaker& s) { charfiles::ALARMTONE(s); });
    EXPECT_NEAR(wav.ms(wav.samples.size()), 100, 0.05);
    EXPECT_NEAR(wav.frequency(0, 100), 320, 4);
}

TEST(Beep, EverySoundEndsSilent) {
    // Whatever plays after a sound (a delay of its own) must be silence.
    auto wav = render([](speaker::Speaker& s) {
        charfiles::TONE(s, '+');
        s.delay(20);
    });
    // The sweep ends at 121 ms and the delay at 141; the window starts a little late to keep clear
    // of the last wave.
    EXPECT_TRUE(wav.silent(121.1, 141));
}

TEST(Beep, StepSoundsAdapterPlaysTheMatchingSound) {
    struct Case {
        void (tracker::TStepSounds::*sound)();
        double ms;
    };
    // The three lengths differ, so the length alone tells which sound was played.
    const Case cases[] = {{&tracker::TStepSounds::risingTone, 121},
                          {&tracker::TStepSounds::fallingTone, 111},
                          {&tracker::TStepSounds::postTwelveAlarm, 250}};
    for (const auto& c : cases) {
        auto wav = render([&](speaker::Speaker& s) {
            charfiles::TSPEAKERSTEPSOUNDS sounds(s);
            (sounds.*c.sound)();
        });
        EXPECT_NEAR(wav.ms(wav.samples.size()), c.ms, 0.05);
    }
}

}  // namespace
