#include "Form4.h"

Form4::Form4(FormRegistry &registry)
    : FormWindow(registry, QStringLiteral("Zelvorim  3.0.2"), 4335, 1380)
{
}
