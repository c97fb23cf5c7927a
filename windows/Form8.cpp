#include "Form8.h"

Form8::Form8(FormRegistry &registry)
    : FormWindow(registry, QStringLiteral("Exemplo"), 2745, 2220)
{
}
