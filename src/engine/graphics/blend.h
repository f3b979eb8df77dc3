#pragma once

namespace engine {

enum class BlendFactor { Zero, One, SourceAlpha, OneMinusSourceAlpha };

/// How a premultiplied picture mixes with what is under it: picture × `source` + ground × `destination`.
struct Blend {
  BlendFactor source = BlendFactor::One;
  BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

  constexpr bool operator==(const Blend&) const = default;
};

inline constexpr Blend kNormalBlend{};
inline constexpr Blend kAdditiveBlend{BlendFactor::One, BlendFactor::One};
/// Clears the ground where the picture is opaque.
inline constexpr Blend kEraseBlend{BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha};
/// Keeps the ground only where the picture is opaque.
inline constexpr Blend kMaskBlend{BlendFactor::Zero, BlendFactor::SourceAlpha};

}  // namespace engine
