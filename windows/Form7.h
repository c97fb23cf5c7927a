#pragma once

#include "../app/FormWindow.h"

// Examples of word composition, companion of the grammar course.
class Form7 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form7(FormRegistry &registry);
};
