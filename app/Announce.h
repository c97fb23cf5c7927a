#pragma once

class QObject;
class QString;
class QWidget;

// Tells a screen reader what a step has just changed for the user to hear
// (the meaning an option writes, the part the grammar window applies): the
// toolkit has no call for that.
//
// A screen reader reads the control that takes the focus with its name,
// state and description. So when the step is that of a control the focus
// has just come to (an option chosen by mnemonic, arrow or Tab, or the first
// control of a window as it opens), the text becomes that control's
// description, for as long as it keeps the focus; it gets its own
// description back as the focus leaves it. Otherwise (a button that steps
// through the parts, the focus elsewhere, or an option clicked with the
// mouse, which takes the focus as the button goes down and is selected only
// as it comes up) the window shows the text for an instant as a
// notification, which a screen reader reads as it appears, wherever the
// focus is; nothing of it is seen on screen.
namespace Announce {

// Starts watching the focus and the user's input; installed once, on the
// application, after the option buttons' focus rule.
void install();

void stepOf(QWidget *control, const QString &text);

// True for a window's notification, which a screen reader knows by its role.
bool isNotice(const QObject *object);

} // namespace Announce
