#pragma once
// The kinds of host line, each opened from its part of a line description. Each returns
// nullptr when the line cannot be opened, with the reason in `why`.
#include <memory>
#include <string>

#include "platform/uart/host_line.h"

namespace uart {

std::unique_ptr<THostLine> openTtyLine(const std::string& path, std::string& why);
std::unique_ptr<THostLine> openTcpClientLine(const std::string& host, const std::string& port, std::string& why);
std::unique_ptr<THostLine> openTcpListenLine(const std::string& address, const std::string& port,
                                             std::string& why);

// Every TCP line: bytes go out at once (no Nagle) and keep-alive notices a vanished peer
// within a minute.
void setTcpLineOptions(int fd);
// A decimal port number 1..65535.
bool validPort(const std::string& port);
// "HOST:PORT" split at the last colon, brackets of an IPv6 host removed; false when malformed.
bool splitHostPort(const std::string& text, std::string& host, std::string& port);

}  // namespace uart
