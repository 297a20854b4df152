#pragma once

// How a contact with a barrier part is classified by the hero.
enum class TypeBarrier { normal = 0, alwaysFall = 1, neverFall = 2, slowSpeed = 3 };

// Which crash the hero suffers when a barrier contact is fatal.
enum class TypeFalling { front = 0, back = 1, backScene = 2, policeCatch = 3 };
