#pragma once

#include "Expected.h"

#include "../app/FormRegistry.h"
#include "../app/Module1.h"
#include "../app/PickList.h"
#include "../windows/Form1.h"
#include "../windows/Form12.h"
#include "../windows/Form2.h"
#include "../windows/Form3.h"
#include "../windows/Form4.h"
#include "../windows/Form5.h"
#include "../windows/Form6.h"
#include "../windows/Form7.h"
#include "../windows/Form8.h"
#include "../windows/Form9.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include <array>

// How the window tests check. A helper that checks is a void function that
// reports with QVERIFY and QCOMPARE; whoever calls it, a test function or
// another helper, calls it through CHECK, which ends the caller too at the
// helper's first failure.
#define CHECK(call)                                                                                          \
    do {                                                                                                     \
        call;                                                                                                \
        if (QTest::currentTestFailed())                                                                      \
            return;                                                                                          \
    } while (false)

// What several test cases do alike: name a window by its class, drive a list
// or a field as a user does, tell whether a caption is cut, and say where a
// centred window belongs.
namespace TestSupport {

// A window class as a value, for the rows of a _data() table and for lists
// of windows: it finds or creates the class's one instance in a registry.
class Window
{
public:
    Window() = default;

    template<class F>
    static Window of()
    {
        return Window(
            F::staticMetaObject,
            [](FormRegistry &registry) -> FormWindow * { return &registry.instance<F>(); },
            [](const FormRegistry &registry) -> FormWindow * { return registry.existing<F>(); });
    }

    // The instance, created hidden and centred if there is none yet.
    FormWindow *instance(FormRegistry &registry) const { return instance_(registry); }
    // The instance if there is one, without creating it.
    FormWindow *existing(const FormRegistry &registry) const { return existing_(registry); }

    QString name() const { return QString::fromLatin1(meta->className()); }

    // How many windows of this class are alive, whichever registry made them.
    int instancesAlive() const
    {
        int count = 0;
        for (QWidget *window : QApplication::topLevelWidgets())
            count += window->metaObject() == meta;
        return count;
    }

    bool operator==(const Window &other) const { return meta == other.meta; }

private:
    using Instance = FormWindow *(*)(FormRegistry &);
    using Existing = FormWindow *(*)(const FormRegistry &);

    Window(const QMetaObject &meta, Instance instance, Existing existing)
        : meta(&meta), instance_(instance), existing_(existing)
    {}

    const QMetaObject *meta = nullptr;
    Instance instance_ = nullptr;
    Existing existing_ = nullptr;
};

// Every window of the program, the main window first.
inline const std::array<Window, 10> everyWindow{
    Window::of<Form1>(), Window::of<Form2>(), Window::of<Form3>(), Window::of<Form4>(), Window::of<Form5>(),
    Window::of<Form6>(), Window::of<Form7>(), Window::of<Form8>(), Window::of<Form9>(), Window::of<Form12>()};

// The instance of every window, created hidden where there is none yet.
inline QList<FormWindow *> everyInstance(FormRegistry &registry)
{
    QList<FormWindow *> instances;
    for (const Window &window : everyWindow)
        instances << window.instance(registry);
    return instances;
}

// The grammar course's companion windows in the order the course reaches
// them: the composition examples, the conjugation, the prepositions lookup,
// the prefixes and suffixes lookup.
inline const std::array<Window, 4> companions{Window::of<Form7>(), Window::of<Form8>(), Window::of<Form9>(),
                                              Window::of<Form12>()};

// The grammar window's part buttons, part 1 first.
inline std::array<QRadioButton *, 8> partOptions(const Form6 &grammar)
{
    return {grammar.Option1, grammar.Option2, grammar.Option3, grammar.Option4,
            grammar.Option5, grammar.Option6, grammar.Option7, grammar.Option8};
}

// Applies part k of the grammar course with a click on its button, as the
// mouse does whether or not the window is active.
inline void choosePart(Form6 &grammar, int k)
{
    QRadioButton *option = partOptions(grammar)[size_t(k - 1)];
    QTest::mouseClick(option, Qt::LeftButton);
    QVERIFY(option->isChecked());
    QCOMPARE(grammar.Label1->text(), QString::fromUtf16(Expected::grammarParts[k - 1].heading));
}

// A fresh set of windows for one test function, with the window F shown and
// active as a user would find it.
template<class F>
void startWith(FormRegistry *&registry, F *&window)
{
    registry = new FormRegistry;
    registry->show<F>();
    window = &registry->instance<F>();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

inline void stop(FormRegistry *&registry)
{
    delete registry;
    registry = nullptr;
}

// Presses a key, with its modifiers, where the keyboard focus is.
inline void key(Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), pressed, modifiers);
}

// Types any text into a widget, one character at a time, as a keyboard
// delivers it.
inline void type(QWidget *target, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

// Makes a window the active one, as a click on its title bar would.
inline void activate(QWidget *window)
{
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

// Brings the list's window to the front, opens the list and clicks the
// entry, as with the mouse.
inline void chooseByMouse(PickList *list, int index)
{
    CHECK(activate(list->window()));
    list->showPopup();
    QAbstractItemView *view = list->view();
    QTRY_VERIFY(view->isVisible());
    const QModelIndex item = view->model()->index(index, 0);
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    QTRY_VERIFY(!view->isVisible());
    // The offscreen platform leaves the closed popup active; a desktop gives
    // the activation back to the list's window.
    CHECK(activate(list->window()));
}

// A caption as it shows: "&" marks the next letter as the mnemonic, and
// "&&" shows one "&".
inline QString shownCaption(QString caption)
{
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&')
            caption.remove(i, 1);
    }
    return caption;
}

// What a user sees of a box's text, as one string: a line field's text or a
// multi-line box's lines; empty for a control that is no box.
inline QString shownText(const QWidget &box)
{
    if (auto *line = qobject_cast<const QLineEdit *>(&box))
        return line->text();
    if (auto *edit = qobject_cast<const QTextEdit *>(&box))
        return edit->toPlainText();
    return QString();
}

// The one-line caption a control shows: a button's, or a label's that does
// not wrap; empty for any other control.
inline QString captionOf(const QWidget &control)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(&control))
        return shownCaption(button->text());
    if (auto *label = qobject_cast<const QLabel *>(&control); label && !label->wordWrap())
        return label->buddy() ? shownCaption(label->text()) : label->text();
    return QString();
}

// The style option a button paints itself with, taken from the button.
template<class Button>
QStyleOptionButton styleOptionOf(const Button &button)
{
    struct Access : Button
    {
        using Button::initStyleOption;
    };
    QStyleOptionButton option;
    (button.*&Access::initStyleOption)(&option);
    return option;
}

// The rectangle a control draws its caption in, as its own style lays it
// out: a button's contents (inside the frame, beside an option's circle),
// a label's contents inside its margin.
inline QRect captionRoom(const QWidget &control)
{
    const QStyle *style = control.style();
    if (auto *option = qobject_cast<const QRadioButton *>(&control)) {
        const QStyleOptionButton painted = styleOptionOf(*option);
        return style->subElementRect(QStyle::SE_RadioButtonContents, &painted, option);
    }
    if (auto *button = qobject_cast<const QPushButton *>(&control)) {
        const QStyleOptionButton painted = styleOptionOf(*button);
        return style->subElementRect(QStyle::SE_PushButtonContents, &painted, button);
    }
    if (auto *label = qobject_cast<const QLabel *>(&control)) {
        const int margin = label->margin();
        return label->contentsRect().marginsRemoved(QMargins(margin, margin, margin, margin));
    }
    return control.contentsRect();
}

// No caption is cut: the control's one-line caption, in the control's own
// font, fits the room its style gives it, across and down. A control
// without such a caption passes.
inline void verifyCaptionFits(const QWidget &control)
{
    const QString caption = captionOf(control);
    if (caption.isEmpty())
        return;
    const QFontMetrics metrics(control.font());
    const QRect room = captionRoom(control);
    const QString where = QStringLiteral("\"%1\" (%2 in %3): %4 x %5 pixels in %6 x %7")
                              .arg(caption, control.objectName(), control.window()->metaObject()->className())
                              .arg(metrics.horizontalAdvance(caption))
                              .arg(metrics.height())
                              .arg(room.width())
                              .arg(room.height());
    QVERIFY2(metrics.horizontalAdvance(caption) <= room.width(), qPrintable(where));
    QVERIFY2(metrics.height() <= room.height(), qPrintable(where));
}

// Where a centred window's outer top-left belongs: its frame is the one the
// platform knows, or, where it knows none yet, the one the program expects.
inline QPoint centreFor(const QWidget &window)
{
    const QRect screen = window.screen()->geometry();
    const bool framed = window.frameGeometry() != window.geometry();
    const QSize outer =
        framed ? window.frameGeometry().size() : window.size().grownBy(Module1::expectedFrame());
    return {screen.left() + qRound((screen.width() - outer.width()) / 2.0),
            screen.top() + qRound((screen.height() - outer.height()) / 2.0)};
}

inline bool near(QPoint a, QPoint b)
{
    return (a - b).manhattanLength() <= 1;
}

} // namespace TestSupport

Q_DECLARE_METATYPE(TestSupport::Window)
