#pragma once

#include "engine/widgets/menu.h"

/// What the hub's dialogs share: a panel on a modal layer, with the screen dimmed behind it.
class PanelDialog : public engine::Layer {
 public:
  /// The red cross of every dialog.
  static engine::MenuItem* createCloseButton(engine::Callback onTap);
  static void zoomIn(Node& panel);

 protected:
  /// The panel's centre is at `height` of the design frame, which hangs from the window's top.
  PanelDialog(const char* panelPicture, float height);

  Node& panel() const { return *panel_; }
  /// The point on the panel's centre line that is `pixels` above its bottom.
  engine::Vec2 onCenterLine(float pixels) const;
  void addPicture(const std::string& picture, float pixels);
  void addChoice(const char* normal, const char* pressed, float pixels, engine::Callback onTap);
  /// Over the panel's top right corner.
  void addCloseButton(engine::Callback onTap);

  /// With a click.
  void dismiss();

 private:
  Node* panel_;
};
