#pragma once

#include <QStringView>

// What a lookup needs of a result box: replace its whole text, and show or
// hide it. A hidden box keeps its text.
class ResultBox
{
public:
    virtual void setText(QStringView text) = 0;
    virtual void setShown(bool shown) = 0;

protected:
    ~ResultBox() = default;
};
