#include "Form7.h"

Form7::Form7(FormRegistry &registry)
    : FormWindow(registry, QStringLiteral("Exemplos"), 5130, 4050)
{
}
