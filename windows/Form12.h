#pragma once

#include "../app/FormWindow.h"

// Lookups of prefixes and suffixes, companion of the grammar course.
class Form12 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form12(FormRegistry &registry);
};
