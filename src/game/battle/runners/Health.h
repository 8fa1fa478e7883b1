#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace Tessal {

/// A runner's health. It may fall below zero.
class Health : public Component {
public:
    void Initialize(float max, float starting);
    void Heal(float amount);
    /// Ignored once dead. A negative damage counts as none.
    void TakeDamage(float damage);
    void Die();
    float PercentFull() const { return health / maxHealth; }

    float maxHealth = 100;
    float health = 100;
    bool isAlive = true;
    Event<> onDeathCallback;
};

}  // namespace Tessal
