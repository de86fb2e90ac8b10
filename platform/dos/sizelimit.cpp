/*
 * Sets SIGXFSZ to ignored or back to default, process-wide.
 */
#include "platform/dos/sizelimit.h"

#include <csignal>

namespace dos {

void failWritesBeyondTheSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

void restoreSizeLimitSignal() { std::signal(SIGXFSZ, SIG_DFL); }

}  // namespace dos
