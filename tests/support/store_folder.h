#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drive/stage.h"
#include "engine/services/store.h"

/// A test of the stores of a folder of its own, which hears what they log.
class StoreFolder : public testing::Test {
 protected:
  StoreFolder();
  ~StoreFolder() override;

  /// A launch's store, in the folder.
  engine::Store reopen() const { return engine::Store(folder.path()); }
  void emptyFolder() const;

  drive::TemporaryFolder folder;
  std::vector<std::string> log;
};
