#pragma once

/// The one `T` of the process, built on first use and destroyed at exit.
template <class T>
class PZSingleton {
 public:
  static T* instance() {
    static T object;
    return &object;
  }
};
