// The texts that the editor writes and checks: numbers, positions and its XML layout.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace pugi {
class xml_document;
}

namespace lodestep::editor {

// Halves go to the even neighbour, on the double of the single-precision value.
float RoundTo(float value, int decimals);
// "x,y" of both rounded to `decimals`, or unrounded with -1.
std::string PositionText(Vector2 position, int decimals = -1);
// Digits, optionally followed by a point and more digits: no sign, no exponent, not empty.
bool IsPlainNumber(std::string_view text);

// Two-space indents, "/>" for an empty element and a line end after each node, as the shipped
// tables are written; comments are kept.
std::string WriteXml(const pugi::xml_document& document);

}  // namespace lodestep::editor
