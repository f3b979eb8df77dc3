#pragma once

namespace engine {
class Scene;
}

/// The screens that a lower layer opens without knowing them. Each function builds a new scene; they are
/// defined in src/routes.cpp.
namespace routes {

engine::Scene* title();

/// With `keepProp` false, the prop that the mini-games hold is dropped first.
engine::Scene* miniGameHub(bool keepProp);

}  // namespace routes
