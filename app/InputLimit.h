#pragma once

class QLineEdit;

// What a box takes from the user, typed or pasted, is capped far beyond any
// real use, so that no paste, however large, keeps the program busy laying
// out its text. A paste that does not fit is cut to what fits, and the user
// hears a beep; what the box held already is kept.
namespace InputLimit {

// The characters a box holds at most, a line break counting as one.
constexpr int maxLength = 65535;

// Caps a one-line field: it takes no more than maxLength characters, and
// beeps when a key or a paste is cut short.
void apply(QLineEdit &field);

} // namespace InputLimit
