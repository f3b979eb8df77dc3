package nursery;

import java.io.File;
import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.atomic.AtomicReference;

/**
 * The desktop's answers to the game's requests. Whatever takes the player away from the game is an errand: it waits
 * until the game's own call has returned, and the game spends it in the background. A share lasts until the player
 * comes back, to the game's window once it has lost the focus, or by closing the viewer.
 */
final class Desktop {
  /** Opens a shared picture: the desktop's own choice, unless a stand-in is given. */
  private static final String VIEWER = System.getProperty("nursery.viewer", "xdg-open");

  private final Path album;
  private final Queue<Runnable> errands = new ConcurrentLinkedQueue<>();

  /** The viewer of the share that the player has not come back from. It ends on a thread of its own. */
  private final AtomicReference<Process> viewer = new AtomicReference<>();

  private boolean focused;
  private boolean exitConfirmed;

  Desktop(Path album) {
    this.album = album;
  }

  String albumPath() {
    return album + File.separator;
  }

  boolean isExitConfirmed() {
    return exitConfirmed;
  }

  boolean hasErrands() {
    return !errands.isEmpty();
  }

  /** Whether a share keeps the player away from the game. */
  boolean isAway() {
    return viewer.get() != null;
  }

  /** The game's window has gained or lost the focus. */
  void focus(boolean gained) {
    if (gained && !focused) {
      viewer.set(null);
    }
    focused = gained;
  }

  void runErrands() {
    for (Runnable errand; !exitConfirmed && (errand = errands.poll()) != null; ) {
      errand.run();
    }
  }

  void confirmExit() {
    errands.add(() -> {
      int answer = Surface.ask("Goodbye?", "Leave the nursery? Your coins are saved.", "Leave", "Stay");
      if (answer == Surface.NO_DIALOG) {
        System.err.println("This desktop shows no dialogs: close the window to leave.");
      }
      exitConfirmed = answer == Surface.YES;
    });
  }

  void notice(String title, String text) {
    errands.add(() -> {
      if (Surface.ask(title, text, "OK", "") == Surface.NO_DIALOG) {
        System.err.println(text);
      }
    });
  }

  void share(String picture) {
    errands.add(() -> openInViewer(Path.of(picture).toAbsolutePath()));
  }

  void saveToAlbum(String picture) {
    errands.add(() -> PubShareService.pictureDidSave(copyToAlbum(Path.of(picture)) ? 1 : 0));
  }

  void setBusy(boolean busy) {
    Surface.setBusy(busy);
  }

  private void openInViewer(Path picture) {
    Runnable sayWhere = () -> notice("Your picture is saved", picture.toString());
    try {
      Process started = new ProcessBuilder(VIEWER, picture.toString())
          .redirectOutput(Redirect.DISCARD)
          .redirectError(Redirect.DISCARD)
          .start();
      viewer.set(started);
      started.onExit().thenRun(() -> {
        if (started.exitValue() != 0) {
          sayWhere.run();
        }
        viewer.compareAndSet(started, null);
      });
    } catch (IOException noViewer) {
      sayWhere.run();
    }
  }

  private boolean copyToAlbum(Path picture) {
    try {
      Files.copy(picture, album.resolve(picture.getFileName()), StandardCopyOption.REPLACE_EXISTING);
      return true;
    } catch (IOException error) {
      System.err.println("Could not copy " + picture + " to the album");
      return false;
    }
  }
}
