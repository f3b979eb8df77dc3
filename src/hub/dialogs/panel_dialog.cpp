/*
 * Builds the veil, frame and panel that the hub's dialogs stand on, and places pictures and
 * buttons relative to that panel. The panel exists once the base constructor is done, so
 * subclasses can fill it from their own constructors. The close button and the zoom are static,
 * for dialogs that build their panel themselves.
 */
#include "hub/dialogs/panel_dialog.h"

#include "engine/engine.h"
#include "kit/app/sounds.h"
#include "kit/ui/pop_layer.h"
#include "kit/ui/utilities.h"

using namespace engine;
using PZUI::PZPopLayer;

MenuItem* PanelDialog::createCloseButton(Callback onTap) {
  return MenuItem::create("ui_fstd_qx_1.png", "ui_fstd_qx_2.png", std::move(onTap));
}

void PanelDialog::zoomIn(Node& panel) {
  // The small scale is set at once so that the panel is never seen at full size before it grows.
  panel.setScale(0.3f);
  panel.run(scaleTo(0.2f, 1.0f));
}

PanelDialog::PanelDialog(const char* panelPicture, float height) {
  // The window scaling sits on the frame, so zooming the panel to 1 leaves it intact.
  Node& frame = *add(PZPopLayer::createVeil())->add(PZUtilities::scaleLayerToMiddleTop(Layer::create()));
  panel_ = frame.add(Sprite::create(panelPicture), {.at = kSizeDevice.at(0.5f, height)});
}

Vec2 PanelDialog::onCenterLine(float pixels) const { return {panel_->width() / 2, pixels * sizeScale}; }

void PanelDialog::addPicture(const std::string& picture, float pixels) {
  panel_->add(Sprite::create(picture), {.at = onCenterLine(pixels)});
}

void PanelDialog::addChoice(const char* normal, const char* pressed, float pixels, Callback onTap) {
  addButton(*panel_, MenuItem::create(normal, pressed, std::move(onTap)), {.at = onCenterLine(pixels)});
}

void PanelDialog::addCloseButton(Callback onTap) {
  MenuItem* button = createCloseButton(std::move(onTap));
  // A button 100 wide is centred 30 inside the corner, so 20 of it stick out.
  addButton(*panel_, button, {.at = panel_->size().at(1, 1) - button->size().at(0.3f, 0.3f)});
}

void PanelDialog::dismiss() {
  audio().playEffect(sounds::kSubButton);
  removeFromParent();
}
