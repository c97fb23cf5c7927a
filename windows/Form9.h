#pragma once

#include "../app/FormWindow.h"

// Lookups of prepositions, conjunctions and adverbs, companion of the grammar
// course. A dialog frame, without icon and without a task-bar button.
class Form9 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form9(FormRegistry &registry);

protected:
    void showEvent(QShowEvent *event) override;
};
