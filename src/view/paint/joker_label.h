// The label above a foundation that tells what its joker stands for:
// "Joker = 4" and the suit's picture, drawn on the table picture.
#pragma once

#include <optional>

#include "model/ports/table_view_port.h"
#include "view/paint/paint_scene.h"

namespace vis {

// Clears the label place above every foundation on the table and writes
// `label` above its foundation.
void PaintFoundationLabel(PaintScene& scene, const std::optional<FoundationLabel>& label);

}  // namespace vis
