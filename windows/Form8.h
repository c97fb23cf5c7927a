#pragma once

#include "../app/FormWindow.h"

// One verb conjugated in Portuguese and in Tupi, companion of the grammar course.
class Form8 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form8(FormRegistry &registry);
};
