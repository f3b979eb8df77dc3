#pragma once

#include <array>

#include "engine/core/callback.h"
#include "engine/scene/label.h"
#include "engine/widgets/nine_slice.h"

namespace engine {

enum class ControlState { Normal, Highlighted, Disabled, Selected };
enum class ControlEvent { TouchDown, TouchUpInside, TouchUpOutside };

/// A button that needs no menu: a nine-slice background for each state, and perhaps a title. A state without
/// a background shows the normal one. It is anchored at its centre and swallows its touches at priority 0.
class ControlButton : public Node {
 public:
  /// Takes the size of the background, when it is given one.
  explicit ControlButton(NineSlice* background = nullptr);
  static ControlButton* create(NineSlice* background = nullptr) { return make<ControlButton>(background); }

  void setBackground(ControlState state, NineSlice* background);
  /// Centred on the button. A button without a size yet takes the title's.
  void setTitle(Label* title);
  /// The size of the button and of all its backgrounds.
  void setPreferredSize(Size size);
  /// Whether it grows a little while pressed, as it does at first.
  void setZoomOnTouchDown(bool zoom) { zooms_ = zoom; }
  void on(ControlEvent event, Callback callback) {
    callbacks_[static_cast<int>(event)] = std::move(callback);
  }

  ControlState state() const { return state_; }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isSelected() const { return selected_; }
  /// Only a flag: a subclass that wants the selected look sets the state.
  virtual void setSelected(bool selected) { selected_ = selected; }
  virtual void setHighlighted(bool highlighted);

 protected:
  bool touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void touchCancelled(const Touch& touch) override;

  void setState(ControlState state);

 private:
  void send(ControlEvent event) const { callbacks_[static_cast<int>(event)](); }

  std::array<NineSlice*, 4> backgrounds_{};
  std::array<Callback, 3> callbacks_;
  Label* title_ = nullptr;
  ControlState state_ = ControlState::Normal;
  bool enabled_ = true;
  bool selected_ = false;
  bool highlighted_ = false;
  bool zooms_ = true;
};

}  // namespace engine
