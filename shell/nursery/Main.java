package nursery;

import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.util.List;
import java.util.Locale;

/** The desktop shell: checks that the game can run, opens its window and hands over to the main loop. */
public final class Main {
  private static final String TITLE = "Little Nursery - arrows tilt, Space shakes, Esc goes back";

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

  private static void play(Options options) throws Refusal {
    if (!Files.isRegularFile(options.assets.resolve("ui_bg_kj.jpg"))) {
      throw new Refusal("there is no asset pack in " + options.assets);
    }
    // Before anything is made, so that this refusal leaves nothing behind.
    System.loadLibrary("nursery_surface");
    String noDisplay = Surface.connect();
    if (noDisplay != null) {
      throw new Refusal("cannot open a window: " + noDisplay);
    }
    Path album = options.data.resolve("album");
    try (FileChannel lock = openLock(album)) {
      // Two copies would overwrite each other's coins.
      if (lock.tryLock() == null) {
        throw new Refusal("another copy is already playing with " + options.data);
      }
      openWindow(options);
      run(options, new Desktop(album));
      Surface.close();
    } catch (IOException error) {
      throw new Refusal("cannot keep progress in " + options.data);
    }
  }

  private static FileChannel openLock(Path album) throws IOException {
    Files.createDirectories(album);
    return FileChannel.open(album.resolveSibling("lock"), StandardOpenOption.CREATE, StandardOpenOption.WRITE);
  }

  private static void openWindow(Options options) throws Refusal {
    String failure = Surface.open(TITLE, options.width, options.height);
    if (failure != null) {
      throw new Refusal("cannot open a window: " + failure);
    }
  }

  private static void run(Options options, Desktop desktop) {
    RQJni.serveWith(desktop, options.verbose);
    System.loadLibrary("nursery");
    String language = Locale.getDefault().getLanguage();
    Game.configure(options.assets.toString(), options.data.toString(), language, options.verbose);
    Game.init(Surface.width(), Surface.height());
    new MainLoop(desktop, options.verbose).run();
  }
}
