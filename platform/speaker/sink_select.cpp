/*
 * Turns a setting into an output, with the silent sink as the fallback on both failing paths, so
 * the caller has no error to handle.
 */
#include "platform/speaker/sink_select.h"

#include <cstdlib>
#include <string>

#include "platform/speaker/ao_sink.h"
#include "platform/speaker/silent_sink.h"
#include "platform/speaker/wav_sink.h"

namespace speaker {

std::unique_ptr<AudioSink> openSink(std::string_view setting) {
    constexpr std::string_view wavPrefix = "wav:";
    if (setting == "none") return std::make_unique<SilentSink>();
    if (setting.substr(0, wavPrefix.size()) == wavPrefix) {
        auto path = std::string(setting.substr(wavPrefix.size()));
        // An empty path, from a bare "wav:", skips the file attempt and ends silent instead of
        // trying the device.
        if (auto wav = path.empty() ? nullptr : WavSink::create(path)) return wav;
        return std::make_unique<SilentSink>();
    }
    if (auto device = AoSink::open()) return device;
    return std::make_unique<SilentSink>();
}

std::unique_ptr<AudioSink> openSinkFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return openSink(value ? value : "");
}

}  // namespace speaker
