#include "Form12.h"

Form12::Form12(FormRegistry &registry)
    : FormWindow(registry, QStringLiteral("Prefixos e Sufixos"), 7620, 1935)
{
}
