#pragma once

#include "scenes/kit/kit.h"

namespace drav::SdkTest {

/// Adds a column of rows that fills `parent` below its heading.
Object* Page(Kit::Parent parent, const char* heading);
/// A row of equally wide buttons, each named after its caption.
void Buttons(Object* page, const std::vector<std::pair<std::string, Callback<>>>& buttons);
InputField* FieldRow(Object* page, const char* caption);

// Each adds one panel to `area`, put away, and returns what shows it.

Callback<> BuildAdPanel(Object* area);
Callback<> BuildAppEventPanel(Object* area);
Callback<> BuildHistoryPanel(Object* area);
Callback<> BuildSharePanel(Object* area);
Callback<> BuildCrossPromoPanel(Object* area);
Callback<> BuildPostSample(Object* area);

}  // namespace drav::SdkTest
