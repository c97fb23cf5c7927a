#include "Form6.h"

Form6::Form6(FormRegistry &registry)
    : FormWindow(registry, QStringLiteral("Gramática"), 6345, 2970)
{
}
