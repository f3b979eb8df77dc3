/*
 * Both factories build the same layer: one sprite at its centre, scaled by a fill factor worked
 * out from the device size.
 */
#include "kit/ui/background_layer.h"

#include "kit/ui/utilities.h"

using namespace engine;

PZBgLayer* PZBgLayer::layerWithFile(const std::string& file) { return make<PZBgLayer>(file); }

PZBgLayer* PZBgLayer::layerWithTexture(Texture* texture) { return make<PZBgLayer>(Picture(texture)); }

PZBgLayer::PZBgLayer(Picture picture)
    : sprite_(add(Sprite::create(std::move(picture)),
                  {.at = center(), .scale = PZUtilities::calculateFillScaleTimes(kSizeDevice)})) {}
