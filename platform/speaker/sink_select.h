#pragma once
// Chooses the speaker's output once at start-up, before the screen is taken:
//   ""        or "device"  the audio device, or silent waiting when there is none
//   "none"                 silent waiting
//   "wav:PATH"             a WAV file at PATH (silent waiting if it cannot be created)
// Any other value is taken as "device".
#include <memory>
#include <string_view>

#include "platform/speaker/audio_sink.h"

namespace speaker {

std::unique_ptr<AudioSink> openSink(std::string_view setting);
// openSink with the value of the environment variable `variable` (unset: ""), which the
// program names.
std::unique_ptr<AudioSink> openSinkFromEnvironment(const char* variable);

}  // namespace speaker
