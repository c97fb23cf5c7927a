#pragma once

#include <QAbstractButton>
#include <QObject>

class QRadioButton;

// The keyboard-focus and option-button conventions shared by every window.
namespace Focus {

// An option button that takes the focus while none of its group is selected
// becomes the selected one (and so raises its Click).
void selectIfGroupEmpty(QRadioButton &option);

// Watches every option button of the program for the focus arriving on it
// and for its mnemonic. Installed once, on the application.
class OptionFocusRule : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace Focus

// An option button's Click: it runs whenever the option becomes the selected
// one of its group, by mouse, mnemonic, arrow keys, focus or program. Clicking
// the option that is already selected selects nothing new and runs nothing.
template<class Window>
void onSelected(QAbstractButton *option, Window *window, void (Window::*click)())
{
    QObject::connect(option, &QAbstractButton::toggled, window, [window, click](bool selected) {
        if (selected)
            (window->*click)();
    });
}
