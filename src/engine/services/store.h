#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

/// The persistent key-value store. Values are kept as text; one that is absent, or not of the type asked for,
/// gives the fallback.
///
/// Nothing reaches the disk before `flush`, which is atomic and durable. The file carries a checksum and has
/// a spare copy: a damaged file is set aside under another name and the spare is used.
class Store {
 public:
  /// `folder` ends with a slash.
  explicit Store(const std::string& folder);

  std::optional<std::string> text(const std::string& key) const;
  int getInt(const std::string& key, int fallback = 0) const;
  double getDouble(const std::string& key, double fallback = 0) const;
  bool getBool(const std::string& key) const;

  void setText(const std::string& key, std::string value);
  void setInt(const std::string& key, int value);
  void setDouble(const std::string& key, double value);
  void setBool(const std::string& key, bool value);

  /// False, with a line in the log and the old file kept, when it could not be written.
  bool flush();

 private:
  bool load(const std::string& path);

  std::string path_;
  std::string sparePath_;
  std::map<std::string, std::string> values_;
};

Store& store();

}  // namespace engine
