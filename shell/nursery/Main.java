package nursery;

import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.file.AccessDeniedException;
import java.nio.file.FileSystemException;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.util.List;
import java.util.Locale;

/** The desktop shell: checks that the game can run, opens its window and hands over to the main loop. */
public final class Main {
  private static final String TITLE = "Little Nursery - arrows tilt, Space shakes, Esc goes back";

  /** Held by the shell while it runs, against a second shell. */
  private static final String SHELL_LOCK = "lock";

  /**
   * Held by the game while it plays, which takes it for itself as it starts, against a second copy with or without a
   * shell. The shell holds it until then, and lets go of it first: the game's lock and this process's own on the
   * same file would stand in each other's way.
   */
  private static final String GAME_LOCK = "progress.lock";

  private Main() {}

  public static void main(String[] arguments) throws IOException {
    if (List.of(arguments).contains("--help")) {
      Main.class.getResourceAsStream("usage.txt").transferTo(System.out);
      System.out.flush();
      return;
    }
    try {
      play(new Options(arguments));
    } catch (Refusal refusal) {
      System.err.println("Little Nursery: " + refusal.getMessage());
      System.exit(1);
    }
  }

  /** An error that is no refusal, from the window or the game, ends the game as what it is, with its trace. */
  private static void play(Options options) throws Refusal, IOException {
    if (!Files.isRegularFile(options.assets.resolve("ui_bg_kj.jpg"))) {
      throw new Refusal("there is no asset pack in " + options.assets);
    }
    // Before anything is made, so that this refusal leaves nothing behind.
    System.loadLibrary("nursery_surface");
    String noDisplay = Surface.connect();
    if (noDisplay != null) {
      throw new Refusal("cannot open a window: " + noDisplay);
    }
    Desktop desktop = new Desktop(options.data.resolve("album"));
    makeFolders(options.data);
    FileChannel own = take(options.data, SHELL_LOCK);
    try (own) {
      FileChannel game = take(options.data, GAME_LOCK);
      try (game) {
        openWindow(options);
        RQJni.serveWith(desktop, options.verbose);
        System.loadLibrary("nursery");
      }
      run(options, desktop);
      Surface.close();
    }
  }

  private static void makeFolders(Path data) throws Refusal {
    Path album = data.resolve("album");
    try {
      Files.createDirectories(album);
    } catch (IOException error) {
      throw new Refusal("cannot keep progress in " + data + ": " + whyNot(album, error));
    }
  }

  /**
   * Takes a lock of the data folder for this copy, or refuses when another copy holds it: two copies would overwrite
   * each other's coins. Where no lock can be had, for something other than a plain file at its name or a file system
   * without locks, there is none, and the game plays on; its log says that a second copy would not be noticed.
   */
  private static FileChannel take(Path data, String name) throws Refusal {
    Path file = data.resolve(name);
    FileChannel lock;
    try {
      // A link could lead out of the folder, and a pipe would keep the opening waiting.
      if (Files.exists(file, LinkOption.NOFOLLOW_LINKS) && !Files.isRegularFile(file, LinkOption.NOFOLLOW_LINKS)) {
        return null;
      }
      lock = FileChannel.open(file, StandardOpenOption.CREATE, StandardOpenOption.WRITE, LinkOption.NOFOLLOW_LINKS);
    } catch (IOException error) {
      throw new Refusal("cannot keep progress in " + data + ": " + whyNot(data, error));
    }
    try {
      if (lock.tryLock() != null) {
        return lock;
      }
    } catch (IOException noLocks) {
      closeQuietly(lock);
      return null;
    }
    closeQuietly(lock);
    throw new Refusal("another copy is already playing with " + data);
  }

  private static void closeQuietly(FileChannel lock) {
    try {
      lock.close();
    } catch (IOException ignored) {
      // Nothing was written through it.
    }
  }

  /** Why a folder cannot be made or written, in a parent's words where there are some. */
  private static String whyNot(Path folder, IOException error) {
    Path existing = folder;
    while (!Files.exists(existing, LinkOption.NOFOLLOW_LINKS) && existing.getParent() != null) {
      existing = existing.getParent();
    }
    if (!Files.isDirectory(existing)) {
      return existing + " is a file, not a folder";
    }
    if (error instanceof AccessDeniedException) {
      return "permission denied";
    }
    // Not writable, and not for want of permission: the disk takes no writes. The file store's own read-only flag
    // would miss a folder that is mounted read-only by itself.
    if (!Files.isWritable(existing)) {
      return "the disk is read-only";
    }
    String reason = error instanceof FileSystemException failure ? failure.getReason() : error.getMessage();
    return reason != null ? reason : error.toString();
  }

  private static void openWindow(Options options) throws Refusal {
    String failure = Surface.open(TITLE, options.width, options.height);
    if (failure != null) {
      throw new Refusal("cannot open a window: " + failure);
    }
  }

  private static void run(Options options, Desktop desktop) {
    String language = Locale.getDefault().getLanguage();
    Game.configure(options.assets.toString(), options.data.toString(), language, options.verbose);
    Game.init(Surface.width(), Surface.height());
    new MainLoop(desktop, options.verbose).run();
  }
}
