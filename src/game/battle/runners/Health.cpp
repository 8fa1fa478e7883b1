/*
 * Tracks a runner's health between its maximum and death, and raises the death event once per
 * Initialize.
 */
#include "game/battle/runners/Health.h"

#include <algorithm>

namespace Tessal {

TESSAL_COMPONENT(Health);

void Health::Initialize(float max, float starting) {
    maxHealth = max;
    health = starting;
    isAlive = true;
}

void Health::Heal(float amount) {
    health = std::min(health + amount, maxHealth);
}

void Health::TakeDamage(float damage) {
    if (!isAlive) return;
    health -= std::max(0.f, damage);
    if (health <= 0) Die();
}

void Health::Die() {
    if (!isAlive) return;
    // Cleared before the event, so a listener that calls Die or TakeDamage cannot raise it again.
    isAlive = false;
    onDeathCallback.Raise();
}

}  // namespace Tessal
