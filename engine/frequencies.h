#pragma once

#include "engine/engine_types.h"

namespace numbora {

// How often each number was drawn: every winning number of every result, and the bonus
// numbers too when includeBonus is set. Places outside 1 to 49 are not counted.
// A counter stops at 32767 instead of wrapping round.
void CountFrequencies(TResultList results, bool includeBonus, TFrequencies& counts);

} // namespace numbora
