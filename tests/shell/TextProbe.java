package nursery;

import java.nio.file.Files;
import java.nio.file.Path;

/** Sends texts across the bridge both ways and shows them as the library and the shell hold them. */
final class TextProbe {
  public static void main(String[] arguments) {
    RQJni.album = arguments[0];
    System.loadLibrary("text_probe");
    for (String text : new String[] {"", "plain", "bébé", "赤ちゃん", "🍼 bottle", "a\0b", "lone \uD83C"}) {
      relay(text);
    }
    sendMalformed();
    saveToAlbum();
    System.err.println("survived");
  }

  /** Prints the bytes that the library receives, and has it log the text back. */
  private static native void relay(String text);

  /** Logs texts that are not UTF-8. */
  private static native void sendMalformed();

  /** Writes a file into the album and has it saved. */
  private static native void saveToAlbum();
}

/** A shell that shows each text it receives as its UTF-16 units. */
final class RQJni {
  static String album;

  static String getAlbumPath() {
    return album;
  }

  static void logFlurryEvent(String name) {
    StringBuilder units = new StringBuilder("shell has");
    name.chars().forEach(unit -> units.append(String.format(" %04x", unit)));
    System.err.println(units);
  }

  static void saveToAlbumWithFile(String path) {
    System.err.println(Files.isRegularFile(Path.of(path)) ? "shell finds the file" : "shell misses " + path);
  }
}
