#pragma once
// A warrior template's base health and attack power at level 1. Authored as
// JSON data assets under assets/Data/WarriorData/<name>.json.
#include <memory>
#include <string>

class WarriorData {
 public:
  WarriorData(int health, int attackPower);

  int Health() const { return _health; }
  int AttackPower() const { return _attackPower; }

  // Parses an asset's text; raises an argument error naming what is wrong.
  static WarriorData Parse(const std::string& assetName, const std::string& json);
  // The asset of that name, loaded once per run and shared by every template that uses it.
  static std::shared_ptr<const WarriorData> Load(const std::string& assetName);

 private:
  int _health;
  int _attackPower;
};
