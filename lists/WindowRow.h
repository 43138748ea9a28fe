#pragma once

#include "welltable/WellRow.h"

// The window's inputs going back into the row of the list they were loaded
// from.
namespace lists {

// `row` with the inputs of `window` (welltable::rowFromWindow): the soil,
// the well, H, H0 and the additional mass as the window holds them. The
// row keeps what the window does not show: its name, network, note and
// elevations. An H or H0 that the row takes from its elevations stays so
// while the window shows that very level; another level typed in the
// window becomes the row's own, and the row's check then names both, as
// for a level typed into the list's table («H» 3,5 не согласуется с
// отметками …), never dropping the elevations.
welltable::Row rowWithWindowInputs(const welltable::Row& row, const welltable::Row& window);

}  // namespace lists
