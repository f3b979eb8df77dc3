#pragma once

namespace engine {
class Scene;
}

/// The screens that a lower layer opens without knowing them. Each function builds a new scene; they are
/// defined in src/routes.cpp.
namespace routes {

engine::Scene* title();

/// 1 clinic, 2 feeding, 3 diaper change, 4 bath, 5 bedtime; none for another number.
engine::Scene* careRoom(int room);

/// With `keepProp` false, the prop that the mini-games hold is dropped first.
engine::Scene* miniGameHub(bool keepProp);
/// One of the mini-games, by its number from 1 to 8.
engine::Scene* miniGame(int number);

}  // namespace routes
