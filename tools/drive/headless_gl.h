#pragma once

namespace drive {

/// A real OpenGL ES 2 context on an off-screen surface, with no display. It is current while it lives.
class HeadlessGl {
 public:
  HeadlessGl(int width, int height);
  ~HeadlessGl();
  HeadlessGl(const HeadlessGl&) = delete;
  HeadlessGl& operator=(const HeadlessGl&) = delete;

 private:
  void* display_;
  void* surface_;
  void* context_;
};

}  // namespace drive
