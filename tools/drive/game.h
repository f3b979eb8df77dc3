#pragma once

#include "drive/recording_shell.h"
#include "drive/stage.h"

namespace drive {

/// The whole game on a stage, started as a shell would start it and showing its title.
class Game : public Stage {
 public:
  explicit Game(const Options& options = {});
  ~Game();

  /// Goes to a screen, with what it needs under it. Throws for a name that `screenNames` lacks.
  void open(std::string_view screen);
  static std::vector<std::string> screenNames();

  /// Ends the game and starts it again on the same data, as a new process would.
  void restart();

  RecordingShell& shell() { return shell_; }
  /// The calls to the shell since last asked, each as its `ShellCall::text`.
  std::vector<std::string> takeShellCalls();

 private:
  void start();
  void stop();

  RecordingShell shell_;
};

/// Puts back what the game keeps in memory for the whole process.
void resetProcessState();

}  // namespace drive
