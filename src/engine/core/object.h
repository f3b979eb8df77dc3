#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace engine {

/// The base of everything that is shared by counting references. Main thread only.
///
/// Objects are born through `make` and live at least until the frame ends. What is kept longer is held by a
/// parent node or a `Ref`; what is merely watched is held by a `Weak`. Nobody counts by hand.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int referenceCount() const { return references_; }
  /// How many objects exist in the process.
  static int aliveCount();

 protected:
  Object();
  virtual ~Object();

 private:
  template <class T>
  friend class Ref;
  template <class T>
  friend class Weak;

  void retain() const { ++references_; }
  void release() const;
  std::shared_ptr<const bool> lifeSign() const;

  mutable int references_ = 0;
  mutable std::shared_ptr<bool> alive_;
};

/// A pointer that keeps its object alive.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object) : pointer_(object), counted_(object) {
    if (counted_) counted_->retain();
  }
  Ref(const Ref& other) : pointer_(other.pointer_), counted_(other.counted_) {
    if (counted_) counted_->retain();
  }
  Ref(Ref&& other) noexcept
      : pointer_(std::exchange(other.pointer_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}
  Ref& operator=(Ref other) noexcept {
    std::swap(pointer_, other.pointer_);
    std::swap(counted_, other.counted_);
    return *this;
  }
  ~Ref() {
    if (counted_) counted_->release();
  }

  T* get() const { return pointer_; }
  T* operator->() const { return pointer_; }
  operator T*() const { return pointer_; }

 private:
  T* pointer_ = nullptr;
  const Object* counted_ = nullptr;  // the same object, so that T may be incomplete where a Ref is held
};

/// A pointer that turns null when its object is destroyed.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* object) : pointer_(object) {
    if (object) alive_ = static_cast<const Object*>(object)->lifeSign();
  }

  T* get() const { return alive_ && *alive_ ? pointer_ : nullptr; }
  T* operator->() const { return get(); }
  operator T*() const { return get(); }

 private:
  T* pointer_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

/// Holds the object until the frame ends.
void keepForFrame(const Object* object);

/// Lets go of everything that was kept for this frame.
void releaseFrameObjects();

/// Constructs an object that lives at least until the frame ends.
template <std::derived_from<Object> T, class... Args>
T* make(Args&&... args) {
  return new T(std::forward<Args>(args)...);
}

}  // namespace engine
