#pragma once
// The kinds of host line, each opened from its part of a line description.
#include <memory>
#include <string>

#include "platform/uart/host_line.h"

namespace uart {

std::unique_ptr<THostLine> openTtyLine(const std::string& path);
std::unique_ptr<THostLine> openTcpClientLine(const std::string& host, const std::string& port);
std::unique_ptr<THostLine> openTcpListenLine(const std::string& address, const std::string& port);

// Every TCP line: bytes go out at once (no Nagle) and keep-alive notices a vanished peer
// within a minute.
void setTcpLineOptions(int fd);
// A decimal port number 1..65535.
bool validPort(const std::string& port);
// "HOST:PORT" split at the last colon, brackets of an IPv6 host removed; false when malformed.
bool splitHostPort(const std::string& text, std::string& host, std::string& port);

}  // namespace uart
