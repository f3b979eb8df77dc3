package nursery;

import java.util.Arrays;

/** Everything that the game asks of its shell. The library finds these methods by name. */
public final class RQJni {
  private static Desktop desktop;
  private static boolean verbose;

  private RQJni() {}

  static void serveWith(Desktop services, boolean logsCalls) {
    desktop = services;
    verbose = logsCalls;
  }

  public static String getAlbumPath() {
    log("getAlbumPath");
    return desktop.albumPath();
  }

  public static boolean canShare() {
    log("canShare");
    return true;
  }

  public static void showNativeShareUI(String text, String imagePath) {
    log("showNativeShareUI", text, imagePath);
    desktop.share(imagePath);
  }

  public static void shareByEmailWithFile(String path) {
    log("shareByEmailWithFile", path);
    desktop.share(path);
  }

  public static void saveToAlbumWithFile(String path) {
    log("saveToAlbumWithFile", path);
    desktop.saveToAlbum(path);
  }

  public static void showExitConfirmDlg() {
    log("showExitConfirmDlg");
    desktop.confirmExit();
  }

  public static void showMessageBox(String text, String title) {
    log("showMessageBox", text, title);
    desktop.notice(title, text);
  }

  public static void showMoreApp() {
    log("showMoreApp");
    desktop.notice("More games", "Eight more games are waiting\nbehind Games, on the title screen.");
  }

  public static void openVomboUrl() {
    log("openVomboUrl");
    desktop.notice("Playtime!", "Thank you for playing Little Nursery.");
  }

  public static void showLoadingIndicator() {
    log("showLoadingIndicator");
    desktop.setBusy(true);
  }

  public static void hideLoadingIndicator() {
    log("hideLoadingIndicator");
    desktop.setBusy(false);
  }

  // Reminders, analytics and adverts are only logged: the shell sends nothing anywhere.

  public static void setLocalNotification(int id, String title, String message, int delaySeconds) {
    log("setLocalNotification", id, title, message, delaySeconds);
  }

  public static void cancelLocalNotification(int id) {
    log("cancelLocalNotification", id);
  }

  public static void logFlurryEvent(String name) {
    log("logFlurryEvent", name);
  }

  public static void logFlurryTimedEvent(String name) {
    log("logFlurryTimedEvent", name);
  }

  public static void endFlurryTimedEvent(String name) {
    log("endFlurryTimedEvent", name);
  }

  public static void loadChartBoost() {
    log("loadChartBoost");
  }

  public static void showADInterstritial() {
    log("showADInterstritial");
  }

  public static void showAD(boolean show) {
    log("showAD", show);
  }

  public static void loadAD() {
    log("loadAD");
  }

  public static void showInmobi(boolean show) {
    log("showInmobi", show);
  }

  public static void loadInmobi() {
    log("loadInmobi");
  }

  public static void moveAdDown() {
    log("moveAdDown");
  }

  public static void moveAdTop() {
    log("moveAdTop");
  }

  public static void showTJ() {
    log("showTJ");
  }

  public static void addToScreen() {
    log("addToScreen");
  }

  public static void showPickPhotoWindow() {
    log("showPickPhotoWindow");
  }

  private static void log(String method, Object... arguments) {
    if (verbose) {
      System.err.println("shell: " + method + Arrays.toString(arguments));
    }
  }
}
