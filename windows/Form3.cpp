#include "Form3.h"

Form3::Form3(FormRegistry &registry)
    : FormWindow(registry, QStringLiteral("Zelvorim  3.0.2"), 3735, 1785)
{
}
