#pragma once

#include <string>

struct JavaVM_;

// One wrapper for each static method of the shell's `RQJni` class. A call that cannot be made (a thread that
// the virtual machine does not know, a missing class or method) or that throws has no effect and gives the
// empty value. Texts are UTF-8 both ways, with U+FFFD for whatever is malformed. Screens use the facades
// instead.

void setJavaVM(JavaVM_* vm);

std::string getAlbumPathJNI();
void setLocalNotificationJNI(int id, const std::string& title, const std::string& message, int delaySeconds);
void cancelLocalNotificationJNI(int id);
void showExitConfirmDlgJNI();
void showMessageBoxJNI(const std::string& text, const std::string& title);
void showLoadingIndicatorJNI();
void hideLoadingIndicatorJNI();

bool canShareJNI();
void showNativeShareUIJNI(const std::string& text, const std::string& imagePath);
void shareByEmailWithFileJNI(const std::string& path);
void saveToAlbumWithFileJNI(const std::string& path);
void showPickPhotoWindowJNI();

void showMoreAppJNI();
void openVomboUrlJNI();
void addToScreenJNI();

void logFlurryEventJNI(const std::string& name);
void logFlurryTimedEventJNI(const std::string& name);
void endFlurryTimedEventJNI(const std::string& name);

void loadChartBoostJNI();
void showADInterstritialJNI();
void showADJNI(bool show);
void loadADJNI();
void showInmobiJNI(bool show);
void loadInmobiJNI();
void moveAdDownJNI();
void moveAdTopJNI();
void showTJJNI();
