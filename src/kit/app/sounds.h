#pragma once

/// The sounds that many screens share.
namespace sounds {

inline constexpr const char* kGameMusic = "game.mp3";
inline constexpr const char* kMainButton = "main_button.wav";
inline constexpr const char* kSubButton = "sub_button.wav";
inline constexpr const char* kBabyCry = "babycry.mp3";
inline constexpr const char* kBabyLaugh = "babylaugh.mp3";

}  // namespace sounds
