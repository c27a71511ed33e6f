/*
 * Listens to three castle events and turns them into a panel, two fills and a number. Init has to
 * subscribe before the castle announces its health, since Awake hides the panel and the
 * HealthInited handler is what shows it again. Each later change passes through OnHealthChanged
 * until Died hides the panel.
 */
#include "game/battle/CastleHealthView.h"

#include <string>

#include "engine/tweenui/UiTweens.h"
#include "game/battle/Castle.h"

namespace Vantor::Fight {

void CastleHealthView::Awake() { _healthPanel->DisableView(); }

void CastleHealthView::OnDisable() {
  // Null when Init has not run or the castle is already gone; there is nothing to unsubscribe from
  // then.
  if (!_castle) return;
  _castle->HealthInited.Remove(this, &CastleHealthView::OnHealthInited);
  _castle->HealthChanged.Remove(this, &CastleHealthView::OnHealthChanged);
  _castle->Died.Remove(this, &CastleHealthView::OnCastleDied);
}

void CastleHealthView::Init(Castle& castle) {
  _castle = &castle;
  castle.HealthInited.Add(this, &CastleHealthView::OnHealthInited);
  castle.HealthChanged.Add(this, &CastleHealthView::OnHealthChanged);
  castle.Died.Add(this, &CastleHealthView::OnCastleDied);
}

void CastleHealthView::OnHealthInited(int maxHealth) {
  _statickHealthImage->SetFillAmount(1);
  _dynamicHealthImage->SetFillAmount(1);
  _healthText->SetText(std::to_string(maxHealth));
  _healthPanel->EnableView("");
}

void CastleHealthView::OnHealthChanged(float healthLeftPercent, int currentHealth) {
  _healthText->SetText(std::to_string(currentHealth));
  _statickHealthImage->SetFillAmount(healthLeftPercent);
  // Two quick hits would otherwise leave two tweens writing the same fill towards different ends.
  _dynamicFill.Kill();
  _dynamicFill = Engine::UiTweens::FillAmount(*_dynamicHealthImage, healthLeftPercent, _animationTime);
}

void CastleHealthView::OnCastleDied() { _healthPanel->DisableView(); }

}  // namespace Vantor::Fight
