/*
 * Watches a folder through inotify and counts how often a progress.txt is renamed into it. The
 * watch does not block, so take() drains the waiting events and returns once a read finds none.
 */
#include "tests/support/store_flushes.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <stdexcept>
#include <string_view>

StoreFlushes::StoreFlushes(const std::string& folder) : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  if (watch_ < 0 || inotify_add_watch(watch_, folder.c_str(), IN_MOVED_TO) < 0) {
    throw std::runtime_error("cannot watch " + folder);
  }
}

StoreFlushes::~StoreFlushes() { close(watch_); }

int StoreFlushes::take() {
  int flushes = 0;
  alignas(inotify_event) char events[4096];
  for (ssize_t length; (length = read(watch_, events, sizeof events)) > 0;) {
    for (const char* at = events; at < events + length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      if (event->len > 0 && std::string_view(event->name) == "progress.txt") ++flushes;
      // Events differ in length: `len` covers the name after the fixed part, with its padding.
      at += sizeof(inotify_event) + event->len;
    }
  }
  return flushes;
}
