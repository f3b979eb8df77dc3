#include "hub/baby/baby_look.h"

#include <array>
#include <string_view>

#include "engine/core/text.h"

namespace {

/// Faces are numbered within a family, child after child.
struct FaceNumbering {
  const char* family;
  int perChild;
  int number;
};

// In the order of `Expression`.
constexpr std::array kFaces{
    FaceNumbering{"zc_zc", 1, 1},  // open
    FaceNumbering{"zy_zy", 2, 1},  // half closed
    FaceNumbering{"zy_zy", 2, 2},  // closed
    FaceNumbering{"kx_kx", 2, 1},  // smiling
    FaceNumbering{"kx_kx", 2, 2},  // laughing
    FaceNumbering{"dk_dk", 3, 1},  // sad
    FaceNumbering{"dk_dk", 3, 2},  // sobbing
    FaceNumbering{"dk_dk", 3, 3},  // crying
    FaceNumbering{"hn_hn", 3, 1},  // hungry
    FaceNumbering{"hn_hn", 3, 2},  // drinking
    FaceNumbering{"hn_hn", 3, 3},  // swallowing
};

constexpr std::string_view kSkinLetters = "byww";

}  // namespace

BabyLook::BabyLook(int look) : index_(look >= 1 && look <= 3 ? (look + 1) % 4 : 1) {}

std::string BabyLook::head() const { return engine::format("body_rl_%d.png", index_ + 1); }

std::string BabyLook::face(Expression expression) const {
  const FaceNumbering& face = kFaces[static_cast<std::size_t>(expression)];
  return engine::format("body_%s_%d.png", face.family, index_ * face.perChild + face.number);
}

std::string BabyLook::limb(const std::string& stem, const std::string& ending) const {
  return stem + kSkinLetters[index_] + ending + ".png";
}
