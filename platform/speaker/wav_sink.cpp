/*
 * Creates a file, puts each block of samples behind a fixed header and rewrites that header with
 * the new length. Writes go to explicit offsets worked out from dataBytes_, so rewriting the
 * header does not disturb where the next block lands.
 */
#include "platform/speaker/wav_sink.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <vector>

namespace speaker {

namespace {

constexpr std::size_t kHeaderBytes = 44;

void put16(std::uint8_t* at, std::uint32_t v) {
    at[0] = static_cast<std::uint8_t>(v);
    at[1] = static_cast<std::uint8_t>(v >> 8);
}

// Low half first, so the result is little-endian on any host: 22050 (0x5622) becomes 22 56 00 00.
void put32(std::uint8_t* at, std::uint32_t v) {
    put16(at, v & 0xffff);
    put16(at + 2, v >> 16);
}

// pwrite the whole buffer. A failing file simply stops growing: sound is never fatal.
bool writeAll(int fd, const std::uint8_t* data, std::size_t size, off_t offset) {
    while (size > 0) {
        ssize_t n = ::pwrite(fd, data, size, offset);
        // A zero return also ends the loop, since repeating it might never make progress.
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
    return true;
}

}  // namespace

std::unique_ptr<WavSink> WavSink::create(const std::string& path, int rate) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    std::unique_ptr<WavSink> sink(new WavSink(fd, rate));
    sink->writeHeader();
    return sink;
}

WavSink::WavSink(int fd, int rate) : fd_(fd), rate_(rate) {}

WavSink::~WavSink() { ::close(fd_); }

void WavSink::writeHeader() {
    std::array<std::uint8_t, kHeaderBytes> h{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E',
                                            'f', 'm', 't', ' '};
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
    put32(&h[4], 36 + dataBytes_);
    put32(&h[16], 16);                                    // fmt chunk size
    put16(&h[20], 1);                                     // PCM
    put16(&h[22], 1);                                     // mono
    put32(&h[24], static_cast<std::uint32_t>(rate_));
    put32(&h[28], static_cast<std::uint32_t>(rate_) * 2);  // bytes per second
    put16(&h[32], 2);                                     // block align
    put16(&h[34], 16);                                    // bits per sample
    h[36] = 'd';
    h[37] = 'a';
    h[38] = 't';
    h[39] = 'a';
    put32(&h[40], dataBytes_);
    writeAll(fd_, h.data(), h.size(), 0);
}

void WavSink::play(std::span<const std::int16_t> samples) {
    const std::vector<std::uint8_t> bytes = littleEndianBytes(samples);
    // The length grows only after the data is written. A failed block leaves the header describing
    // the earlier ones, and the next block goes to the same offset.
    if (!writeAll(fd_, bytes.data(), bytes.size(), static_cast<off_t>(kHeaderBytes + dataBytes_)))
        return;
    dataBytes_ += static_cast<std::uint32_t>(bytes.size());
    writeHeader();
}

}  // namespace speaker
