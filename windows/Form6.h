#pragma once

#include "../app/FormWindow.h"

// The grammar course in eight parts.
class Form6 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form6(FormRegistry &registry);
};
