#include "Form2.h"

Form2::Form2(FormRegistry &registry)
    : FormWindow(registry, QStringLiteral("Zelvorim 3.0.2"), 3165, 1245)
{
}
