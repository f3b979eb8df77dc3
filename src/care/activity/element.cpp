/*
 * Loads small sprites and fades them by a repeating timer; a pause keeps the opacity reached, so a
 * new start goes on from there.
 */
#include "care/activity/element.h"

KWA_Element* KWA_Element::spriteWithFileName(const std::string& file) {
  const engine::Picture picture(file);
  return picture.isMissing() ? nullptr : create(picture);
}

void KWA_Element::startFadeout() { schedule(&KWA_Element::reduceOpacity, 0.01f); }

void KWA_Element::pauseFadeout() { unschedule(&KWA_Element::reduceOpacity); }

void KWA_Element::reduceOpacity() {
  if (opacity() > 0) {
    // From 100, a hundred calls fade it and the next removes it.
    setOpacity(opacity() - 1);
  } else {
    removeFromParent();
  }
}
