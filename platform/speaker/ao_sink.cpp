/*
 * Plays samples through libao on a device held for the sink's lifetime. open() hands out a sink
 * only when a device opened, and each ao_initialize() is matched by one ao_shutdown(), either in
 * open() on failure or in the destructor.
 */
#include "platform/speaker/ao_sink.h"

#include <ao/ao.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/dos/stderr_silenced.h"

namespace speaker {

std::unique_ptr<AoSink> AoSink::open(int rate) {
    const dos::StderrSilenced quiet;
    ao_initialize();
    int driver = ao_default_driver_id();
    ao_info* info = driver >= 0 ? ao_driver_info(driver) : nullptr;
    ao_device* device = nullptr;
    if (info && std::strcmp(info->short_name, "null") != 0) {
        ao_sample_format format{};
        format.bits = 16;
        format.rate = rate;
        format.channels = 1;
        // Must match the byte order that littleEndianBytes() produces in play().
        format.byte_format = AO_FMT_LITTLE;
        device = ao_open_live(driver, &format, nullptr);
    }
    if (!device) {
        ao_shutdown();
        return nullptr;
    }
    return std::unique_ptr<AoSink>(new AoSink(device, rate));
}

AoSink::~AoSink() {
    // The device has to be closed before the library shuts down.
    ao_close(device_);
    ao_shutdown();
}

void AoSink::play(std::span<const std::int16_t> samples) {
    std::vector<std::uint8_t> bytes = littleEndianBytes(samples);
    ao_play(device_, reinterpret_cast<char*>(bytes.data()), static_cast<std::uint32_t>(bytes.size()));
    pacer_.wait(samples.size(), rate_);
}

}  // namespace speaker
