#pragma once
// The keys under which the game's save data travels to the cloud.
namespace game::CloudConverterKeys {

inline constexpr const char* Achievement = "achievementdata";
inline constexpr const char* Game = "gamedata";
inline constexpr const char* Level = "leveldata";
inline constexpr const char* Wallet = "walletdata";

}  // namespace game::CloudConverterKeys
