#pragma once
// Settings-store keys of the economy.
namespace Prefs {

struct CurrencyPrefs {
  static constexpr const char* CurrencyAmount = "CurrencyAmount";
  static constexpr const char* AddUnitLevel = "AddUnitLevel";
  static constexpr const char* UpgradeUnitAmountLevel = "UpgradeUnitAmountLevel";
  static constexpr const char* CellsBought = "CellsBought";
  static constexpr const char* CountRewardGold = "CountRewardGold";
};

// Settings-store keys of the level progress.
struct LevelLoadPrefs {
  static constexpr const char* CompletedLevels = "CompletedLevels";
  static constexpr const char* LevelCount = "LevelCount";
};

}  // namespace Prefs
