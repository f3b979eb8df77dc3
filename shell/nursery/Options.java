package nursery;

import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.util.Iterator;
import java.util.List;

/** The command line. */
final class Options {
  private static final int SMALLEST_SIDE = 160;
  private static final int LARGEST_SIDE = 4096;

  /** Both 0 for a window that fits the screen. */
  int width;

  int height;
  Path data;
  Path assets = Path.of(System.getProperty("nursery.assets", "assets"));
  boolean verbose;

  Options(String[] arguments) throws Refusal {
    for (Iterator<String> words = List.of(arguments).iterator(); words.hasNext(); ) {
      String option = words.next();
      switch (option) {
        case "--size" -> readSize(valueOf(option, words));
        case "--data" -> data = folderOf(option, valueOf(option, words));
        case "--assets" -> assets = folderOf(option, valueOf(option, words));
        case "--verbose" -> verbose = true;
        default -> throw new Refusal("unknown option " + option + "; ./play --help lists them");
      }
    }
    data = (data == null ? defaultData() : data).toAbsolutePath();
    assets = assets.toAbsolutePath();
  }

  private static String valueOf(String option, Iterator<String> words) throws Refusal {
    if (!words.hasNext()) {
      throw new Refusal(option + " needs a value");
    }
    return words.next();
  }

  private void readSize(String size) throws Refusal {
    width = height = 0;
    if (size.matches("\\d{1,5}x\\d{1,5}")) {
      String[] sides = size.split("x");
      width = Integer.parseInt(sides[0]);
      height = Integer.parseInt(sides[1]);
    }
    if (width < SMALLEST_SIDE || height > LARGEST_SIDE || 2 * height < 3 * width) {
      throw new Refusal("--size needs an upright window, 2:3 or taller, such as 540x960; " + size + " is none");
    }
  }

  /** An empty name would quietly be the current folder. */
  private static Path folderOf(String option, String name) throws Refusal {
    if (name.isEmpty()) {
      throw new Refusal(option + " needs a folder; \"\" is none");
    }
    return pathOf(name);
  }

  private static Path pathOf(String name) throws Refusal {
    try {
      return Path.of(name);
    } catch (InvalidPathException error) {
      throw new Refusal("this locale cannot spell the folder " + name + "; choose a UTF-8 one");
    }
  }

  private static Path defaultData() throws Refusal {
    String xdg = System.getenv("XDG_DATA_HOME");
    String home = System.getenv().getOrDefault("HOME", System.getProperty("user.home"));
    Path base = xdg != null && xdg.startsWith("/") ? pathOf(xdg) : pathOf(home + "/.local/share");
    return base.resolve("little-nursery");
  }
}
