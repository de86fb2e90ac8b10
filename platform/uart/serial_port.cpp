#include "platform/uart/serial_port.h"

#include <poll.h>
#include <sys/prctl.h>

#include <algorithm>
#include <ctime>

#include "platform/uart/machine.h"

namespace uart {

TSerialPort::TSerialPort(TMachine& machine, int com, std::unique_ptr<THostLine> line)
    : machine_(machine), com_(com), line_(std::move(line)) {
    thread_ = std::thread([this] { run(); });
}

TSerialPort::~TSerialPort() {
    {
        std::lock_guard guard(lock_);
        stop_ = true;
    }
    wake_.signal();
    thread_.join();
}

std::uint8_t TSerialPort::read(int offset) {
    std::uint8_t value;
    {
        std::lock_guard guard(lock_);
        value = chip_.read(offset);
        publishIrq();
    }
    // A free receive buffer takes the next byte of the backlog.
    if (offset == UART_RX) wake_.signal();
    return value;
}

void TSerialPort::write(int offset, std::uint8_t value) {
    {
        std::lock_guard guard(lock_);
        const bool owed = transmitInterruptRaised();
        chip_.write(offset, value);
        const auto now = Clock::now();
        if (!owed && transmitInterruptRaised() && !sending_) emptySignalled_ = now;
        // An idle transmitter takes the byte at once: its character time runs from the
        // write, not from when the service thread next wakes. The thread only sends it
        // at the end of that time.
        if (!sending_) startTransmit(now);
        publishIrq();
    }
    wake_.signal();
}

void TSerialPort::poke() { wake_.signal(); }

void TSerialPort::publishIrq() { machine_.setIrqLevel(com_, chip_.irqLine()); }

std::optional<TSerialPort::Clock::time_point> TSerialPort::deadline() const {
    std::optional<Clock::time_point> next = line_->nextDeadline();
    if (sending_ && (!next || sendDone_ < *next)) next = sendDone_;
    return next;
}

bool TSerialPort::applyControl() {
    TLineSettings settings;
    bool ready;
    {
        std::lock_guard guard(lock_);
        settings = chip_.settings();
        // DTR off releases the peer, but only once the transmitter has sent its last
        // byte: a port closed right after its final byte still delivers it.
        ready = (chip_.mcr & UART_MCR_DTR) && !chip_.loopback();
        if (!ready && (sending_ || chip_.thrLoaded)) ready = ready_;
    }
    bool changed = false;
    if (!(settings == applied_)) {
        line_->configure(applied_ = settings);
        changed = true;
    }
    if (ready != ready_) {
        line_->setReady(ready_ = ready);
        changed = true;
    }
    return changed;
}

void TSerialPort::run() {
    // The transmitter's deadlines are a character time apart (87 us at 115200 baud);
    // the kernel's default timer slack of 50 us would stretch every one of them.
    prctl(PR_SET_TIMERSLACK, 1UL);
    std::vector<pollfd> fds;
    std::vector<std::uint8_t> arrived;
    for (;;) {
        // A change of DTR or framing is followed by a pass without sleep, so the line's
        // new state (a connection dropped, a connect due) shows at once.
        bool busy = applyControl();
        bool readLine;
        std::optional<Clock::time_point> until;
        {
            std::lock_guard guard(lock_);
            if (stop_) return;
            readLine = backlog_.size() < RECEIVE_BACKLOG;
            busy = busy || (!backlog_.empty() && !(chip_.lsr & UART_LSR_DR));
            until = deadline();
            // A sleeping thread wakes a good tenth of a millisecond after its time-out, which
            // would hold every byte back: the end of a character is waited for awake.
            if (sending_ && until == sendDone_)
                *until -= std::min<Clock::duration>(AWAKEBEFORESEND, chip_.characterTime() / 4);
        }

        fds.clear();
        fds.push_back({wake_.fd(), POLLIN, 0});
        if (readLine) line_->addPollFds(fds);
        timespec timeout{0, 0};
        timespec* wait = &timeout;
        if (!busy && !until) {
            wait = nullptr;
        } else if (!busy) {
            const auto left = std::max(Clock::duration::zero(), *until - Clock::now());
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
            timeout = {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
        }
        ppoll(fds.data(), fds.size(), wait, nullptr);
        wake_.drain();
        // What the program wrote while this thread slept counts before the line is
        // served: a peer knocking just after DTR came on is taken, not refused.
        applyControl();

        arrived.clear();
        std::size_t room;
        {
            std::lock_guard guard(lock_);
            room = RECEIVE_BACKLOG - backlog_.size();
        }
        if (readLine) line_->service(fds, arrived, room);

        bool received = false;
        {
            std::lock_guard guard(lock_);
            step(Clock::now(), arrived, received);
            publishIrq();
        }
        machine_.deliverInterrupts();
        if (received) machine_.receivedByte();
    }
}

void TSerialPort::step(Clock::time_point now, std::vector<std::uint8_t>& arrived, bool& received) {
    // Bytes reach the receiver only while the port is ready (DTR on, no loop-back): the
    // driver cannot be reading otherwise, so they are lost as on the PC.
    const bool listening = (chip_.mcr & UART_MCR_DTR) && !chip_.loopback();
    if (listening)
        backlog_.insert(backlog_.end(), arrived.begin(), arrived.end());
    else
        backlog_.clear();
    chip_.setCarrier(line_->carrier());

    if (sending_ && now >= sendDone_) {
        const std::uint8_t byte = *sending_;
        sending_.reset();
        if (chip_.loopback())
            chip_.receive(byte);
        else
            line_->send(byte);
        chip_.transmitDone();
        emptySignalled_ = sendDone_;
    }
    if (!sending_) startTransmit(now);
    if (!backlog_.empty() && !(chip_.lsr & UART_LSR_DR)) {
        chip_.receive(backlog_.front());
        backlog_.pop_front();
        received = true;
    }
}

bool TSerialPort::transmitInterruptRaised() const {
    return (chip_.ier & UART_IER_THRI) && chip_.thrIpending;
}

void TSerialPort::startTransmit(Clock::time_point now) {
    const auto byte = chip_.takeTransmit();
    if (!byte) return;
    const auto character = chip_.characterTime();
    // A byte that comes within a character time of the holding register being signalled
    // empty (the last byte's end, or the transmit-empty interrupt raised by enabling it)
    // starts from that moment, as on the PC, whose handler would have answered at once:
    // the hand-over to the thread that runs the handler does not slow the line. Starts
    // stay a character time apart, so the line keeps to the programmed speed.
    const auto start = now - emptySignalled_ < character ? emptySignalled_ : now;
    sendDone_ = start + character;
    sending_ = byte;
}

}  // namespace uart
