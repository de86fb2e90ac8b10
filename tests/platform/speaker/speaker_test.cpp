/*
 * Checks the speaker by what its sinks produce: the WAV sink's files are read back and measured,
 * and the silent sink is timed with a clock. sound and noSound set the state, and delay then gives
 * it a length. The last test checks which sink openSink picks for a given text.
 */
#include "platform/speaker/speaker.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/speaker/silent_sink.h"
#include "platform/speaker/sink_select.h"
#include "platform/speaker/wav_sink.h"
#include "support/scratch_dir.h"
#include "support/wav_probe.h"

using testing_support::readWav;
using testing_support::ScratchDir;

namespace {

TEST(Speaker, ToneAndSilenceTakeTheirLengthInSamples) {
    ScratchDir dir;
    {
        // The speaker's life ends with this block, before the file is read back.
        speaker::Speaker spk(speaker::WavSink::create(dir.file("t.wav")));
        spk.sound(1000);
        spk.delay(100);
        spk.noSound();
        spk.delay(50);
        spk.sound(2000);
        spk.delay(100);
    }
    auto wav = readWav(dir.file("t.wav"));
    ASSERT_EQ(wav.rate, 22050);
    // The exact length is 5512.5 samples; the half is dropped.
    EXPECT_EQ(wav.samples.size(), 5512u);  // 250 ms at 22050 Hz
    EXPECT_NEAR(wav.frequency(0, 100), 1000, 15);
    // The window stays 0.1 ms clear of both tones.
    EXPECT_TRUE(wav.silent(100.1, 149.9));
    EXPECT_NEAR(wav.frequency(150, 250), 2000, 30);
}

TEST(Speaker, OneMillisecondStepsDoNotDriftAndStayInPhase) {
    // 1 ms is 22.05 samples: 1000 such steps must give exactly one second, and a
    // constant frequency played in steps must be the same wave as in one piece.
    ScratchDir dir;
    {
        speaker::Speaker stepped(speaker::WavSink::create(dir.file("a.wav")));
        speaker::Speaker whole(speaker::WavSink::create(dir.file("b.wav")));
        stepped.sound(440);
        whole.sound(440);
        // Rounding each step to 22 samples would give 22000, 50 too few, so the fraction must
        // carry over between calls.
        for (int i = 0; i < 1000; ++i) stepped.delay(1);
        whole.delay(1000);
    }
    auto a = readWav(dir.file("a.wav"));
    auto b = readWav(dir.file("b.wav"));
    EXPECT_EQ(a.samples.size(), 22050u);
    EXPECT_EQ(a.samples, b.samples);
}

TEST(Speaker, SilentSinkWaitsForTheDuration) {
    speaker::Speaker spk(std::make_unique<speaker::SilentSink>());
    auto start = std::chrono::steady_clock::now();
    spk.sound(500);
    for (int i = 0; i < 60; ++i) spk.delay(1);
    spk.noSound();
    auto took = std::chrono::steady_clock::now() - start;
    // Sixty steps of 1 ms, with 1 ms of tolerance below. The upper bound catches steps that
    // average more than about 6 ms.
    EXPECT_GE(took, std::chrono::milliseconds(59));
    EXPECT_LT(took, std::chrono::milliseconds(400));
}

TEST(Speaker, SelectionHonoursWavAndNone) {
    ScratchDir dir;
    auto wav = speaker::openSink("wav:" + dir.file("s.wav"));
    // The returned pointer has the general sink type, so the cast shows which kind was chosen.
    EXPECT_NE(dynamic_cast<speaker::WavSink*>(wav.get()), nullptr);
    EXPECT_NE(dynamic_cast<speaker::SilentSink*>(speaker::openSink("none").get()), nullptr);
    // A WAV file that cannot be created still gives a speaker that waits.
    auto fallback = speaker::openSink("wav:" + dir.file("no/such/dir/s.wav"));
    EXPECT_NE(dynamic_cast<speaker::SilentSink*>(fallback.get()), nullptr);
}

}  // namespace
