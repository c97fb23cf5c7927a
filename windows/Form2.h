#pragma once

#include "../app/FormWindow.h"

// The about window.
class Form2 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form2(FormRegistry &registry);
};
