#pragma once

#include "../app/FormWindow.h"

// The suggestions window.
class Form3 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form3(FormRegistry &registry);
};
