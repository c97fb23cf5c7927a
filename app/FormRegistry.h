#pragma once

#include "FormWindow.h"

#include <QObject>
#include <QPointer>

#include <map>

// Holds the one instance of every window class. A window is created, hidden
// and centred, the first time anything refers to it; its title-bar close box
// discards it (the window reports itself closed), so the next reference
// builds a fresh one.
class FormRegistry : public QObject
{
    Q_OBJECT

public:
    FormRegistry();
    ~FormRegistry() override;

    template<class F>
    F &instance()
    {
        QPointer<FormWindow> &slot = slots_[&F::staticMetaObject];
        if (!slot) {
            slot = new F(*this);
            load(*slot);
        }
        return static_cast<F &>(*slot);
    }

    template<class F>
    void show()
    {
        instance<F>().showForm();
    }

    template<class F>
    void hide()
    {
        instance<F>().hide();
    }

    // The instance if there is one, without creating it. Only the tests ask
    // this: the program refers to a window through instance, show or hide,
    // each of which creates it when it has no instance.
    template<class F>
    F *existing() const
    {
        const auto found = slots_.find(&F::staticMetaObject);
        return found == slots_.end() ? nullptr : static_cast<F *>(found->second.data());
    }

    // Ends the program at once: no further step of any window runs.
    void endProgram();

signals:
    void programEnded();

private:
    void load(FormWindow &window);
    // Destroys the instance and empties its slot (a title-bar close box).
    void discard(const QMetaObject *form);

    std::map<const QMetaObject *, QPointer<FormWindow>> slots_;
};
