#include "InputLimit.h"

#include <QApplication>
#include <QLineEdit>

void InputLimit::apply(QLineEdit &field)
{
    field.setMaxLength(maxLength);
    // The field cuts a paste at its maximum length itself and reports it,
    // as it does a key that it did not take.
    QObject::connect(&field, &QLineEdit::inputRejected, &field, [] { QApplication::beep(); });
}
