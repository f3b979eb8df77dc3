#pragma once

#include <string>

/// Counts the flushes of the store in a folder from now on, by the new files that are renamed into place.
class StoreFlushes {
 public:
  explicit StoreFlushes(const std::string& folder);
  ~StoreFlushes();
  StoreFlushes(const StoreFlushes&) = delete;
  StoreFlushes& operator=(const StoreFlushes&) = delete;

  /// Since made or last asked.
  int take();

 private:
  int watch_;
};
