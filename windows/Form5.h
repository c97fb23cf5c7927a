#pragma once

#include "../app/FormWindow.h"

// The alphabet page: how Tupi is written and pronounced.
class Form5 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form5(FormRegistry &registry);
};
