/*
 * Taking a stack here ends it: a particle is spawned if one is set, a refund is paid and the
 * stack's object is destroyed, so nothing should hold on to it afterwards.
 */
#include "game/board/TrashCell.h"

#include "engine/core/Runtime.h"
#include "game/board/MergeObject.h"
#include "game/progress/CurrencyHandler.h"
#include "game/progress/CurrencyMath.h"

namespace Vantor::Merge {

void TrashCell::SetMergeObject(Vantor::Merge::MergeObject* mergeObject) {
  if (mergeObject != nullptr) DeleteMergeObject(*mergeObject);
}

void TrashCell::DeleteMergeObject(Vantor::Merge::MergeObject& mergeObject) {
  Engine::Runtime& runtime = Engine::Runtime::Current();
  if (!MergeParticle().empty()) runtime.Templates().InstantiateAt(MergeParticle(), CentralPoint());
  CurrencyHandler* currency = CurrencyHandler::Instance();
  int price = 0;
  switch (mergeObject.WarriorType()) {
    case ::WarriorType::Swordman: price = currency->CurrentWarriorCost(); break;
    case ::WarriorType::Archer: price = currency->CurrentArcherCost(); break;
    default: break;
  }
  // The share is taken from the current price, and the stack's amount and level play no part. At
  // 75 percent a price of 150 gives 112.5, truncated to 112.
  const float refund = static_cast<float>(_moneyAddPercent) / 100.0f * static_cast<float>(price);
  currency->IncreaseCurrencyAmount(CurrencyMath::TruncateToInt(refund));
  runtime.Destroy(&mergeObject.gameObject());
}

}  // namespace Vantor::Merge
