#include "Form5.h"

Form5::Form5(FormRegistry &registry)
    : FormWindow(registry, QStringLiteral("Alfabeto"), 4485, 2505)
{
}
