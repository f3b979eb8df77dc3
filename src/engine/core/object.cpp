#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {

int objectsAlive = 0;

std::vector<Ref<const Object>>& frameObjects() {
  static auto* objects = new std::vector<Ref<const Object>>;  // outlives every static that may use it
  return *objects;
}

}  // namespace

// The frame holds an object from its first instruction, so a constructor may hand `this` around.
Object::Object() {
  ++objectsAlive;
  keepForFrame(this);
}

Object::~Object() { --objectsAlive; }

int Object::aliveCount() { return objectsAlive; }

void Object::release() const {
  if (--references_ > 0) return;
  if (alive_) *alive_ = false;
  delete this;
}

std::shared_ptr<const bool> Object::lifeSign() const {
  if (!alive_) alive_ = std::make_shared<bool>(true);
  return alive_;
}

void keepForFrame(const Object* object) { frameObjects().emplace_back(object); }

void releaseFrameObjects() {
  // Destructors may hand over more objects, so go on until none is left.
  while (!frameObjects().empty()) std::exchange(frameObjects(), {}).clear();
}

}  // namespace engine
