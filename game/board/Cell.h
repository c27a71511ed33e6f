#pragma once
// One place on the board: holds at most one stack, decides whether a dropped
// stack merges with its own, and carries out the merge.
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "game/board/CentralCellPoint.h"
#include "game/board/HighlightHandler.h"

namespace Vantor::Merge {

class MergeObject;

class Cell : public Engine::Component {
 public:
  Engine::Ref<CentralCellPoint> _cellPoint;
  Engine::Ref<HighlightHandler> _highlightHandler;
  Engine::Ref<Vantor::Merge::MergeObject> _mergeObject;
  int _amountIncreaceStep = 2;
  std::string _mergeParticle;  // effect template
  float _scaleTime = 0.5f;

  bool IsEmpty() const { return !_mergeObject; }
  Engine::Vector3 CentralPoint() const;
  Vantor::Merge::MergeObject* MergeObject() const { return _mergeObject.Get(); }
  // Takes the stack off the cell.
  Vantor::Merge::MergeObject* GetMergeObject();
  // Merges with the stack here when the merge rule allows, else stores it.
  virtual void SetMergeObject(Vantor::Merge::MergeObject* mergeObject);
  bool IsAbleToIncreaseUnitsAmount() const;
  void IncreaseMergeObjectUnitsAmount();
  void EnableHighlight(HighlightCellType type);
  void DisableHighlight(HighlightCellType type);
  bool IsAbleToMerge(const Vantor::Merge::MergeObject& objectToMerge) const;

 protected:
  const std::string& MergeParticle() const { return _mergeParticle; }

 private:
  void MergeWith(Vantor::Merge::MergeObject& objectToMerge);
};

}  // namespace Vantor::Merge
