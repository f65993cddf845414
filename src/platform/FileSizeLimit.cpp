/*
 * Ignores SIGXFSZ where the platform defines it, so oversized writes fail instead.
 */
#include "platform/FileSizeLimit.h"

#include <csignal>

void FailWritesPastFileSizeLimit() {
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}
