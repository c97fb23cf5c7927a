#pragma once

#include "../app/FormWindow.h"

// The other-programs window.
class Form4 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form4(FormRegistry &registry);
};
